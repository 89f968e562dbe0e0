/*
 * Works out a sound's playing time by walking the file's chunks, taking the byte rate from the
 * format chunk and dividing the data chunk's size by it. Sample bytes are skipped, never read.
 */
#include "engine/backend/media/WavHeader.h"

#include <cstdint>
#include <fstream>

namespace engine {
namespace {

std::uint32_t LittleEndian(const char* bytes, int count) {
  std::uint32_t v = 0;
  // Goes from the last byte down, so 44 AC 00 00 gives 0xAC44, 44100. The unsigned cast stops
  // bytes from 0x80 up from sign-extending over the others.
  for (int i = count - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[i]);
  return v;
}

}  // namespace

std::optional<double> WavHeader::Length(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  char riff[12];
  if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return std::nullopt;
  in.seekg(0, std::ios::end);
  const std::streamoff fileSize = in.tellg();
  in.seekg(12);
  std::uint32_t bytesPerSecond = 0;
  // Chunks follow one another, each padded to an even length; the format comes first.
  char head[8];
  while (in.read(head, 8)) {
    const std::string id(head, 4);
    const std::uint32_t size = LittleEndian(head + 4, 4);
    const std::streamoff body = in.tellg();
    if (id == "fmt ") {
      char fmt[16];
      if (size < 16 || !in.read(fmt, 16)) return std::nullopt;
      const std::uint32_t format = LittleEndian(fmt, 2);
      if (format != 1 && format != 0xFFFE) return std::nullopt;  // PCM, plain or extensible
      bytesPerSecond = LittleEndian(fmt + 8, 4);
    } else if (id == "data") {
      // A zero rate means no format chunk came first, or it would divide by zero.
      if (bytesPerSecond == 0 || body + static_cast<std::streamoff>(size) > fileSize) return std::nullopt;
      return static_cast<double>(size) / bytesPerSecond;
    }
    // Counted from the body's start, whatever was read of it: size 5 skips 6 bytes.
    in.seekg(body + static_cast<std::streamoff>(size) + (size & 1));
  }
  return std::nullopt;
}

}  // namespace engine
