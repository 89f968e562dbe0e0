/*
 * Writes mono samples as a 16-bit PCM WAV file and reads such files back with any channel count.
 * Writing builds the whole file in memory, then stores it in one go. Reading loads the whole file
 * and walks its chunks until the data chunk, which must come after a valid format chunk. Small
 * helpers put together and take apart the little-endian numbers byte by byte, so the host's byte
 * order does not matter.
 */
#include "synth/WavFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace synth {

namespace {

void PutU32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutU16(std::string& out, std::uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

std::uint32_t GetU32(const std::string& in, std::size_t at) {
  std::uint32_t value = 0;
  // The cast to unsigned char stops bytes of 0x80 and above from being sign-extended over the
  // higher bits.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
  return value;
}

std::uint16_t GetU16(const std::string& in, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) | (static_cast<unsigned char>(in[at + 1]) << 8));
}

std::int16_t ToPcm(float sample) {
  const double scaled = std::round(static_cast<double>(sample) * 32767.0);
  return static_cast<std::int16_t>(std::fmax(-32768.0, std::fmin(32767.0, scaled)));
}

}  // namespace

void WavFile::Write(const std::string& path, int sampleRate, const std::vector<float>& mono) {
  const auto dataBytes = static_cast<std::uint32_t>(mono.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte header, so it is the 44 header bytes less 8, plus the
  // data.
  PutU32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second, two for each mono sample: 88200 at a rate of 44100.
  PutU32(out, static_cast<std::uint32_t>(sampleRate) * 2);
  PutU16(out, 2);  // bytes per frame
  PutU16(out, 16);
  out += "data";
  PutU32(out, dataBytes);
  for (float sample : mono) PutU16(out, static_cast<std::uint16_t>(ToPcm(sample)));
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file) throw std::runtime_error(path + ": cannot write the file");
}

WavFile WavFile::Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot open the file");
  const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0) {
    throw std::runtime_error(path + ": not a RIFF WAVE file");
  }
  WavFile wav;
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= in.size();) {
    const std::string id = in.substr(at, 4);
    const std::size_t size = GetU32(in, at + 4);
    const std::size_t body = at + 8;
    // The loop condition keeps body within the file, so this subtraction cannot wrap below zero.
    if (size > in.size() - body) throw std::runtime_error(path + ": chunk '" + id + "' runs past the end");
    if (id == "fmt " && size >= 16) {
      if (GetU16(in, body) != 1 || GetU16(in, body + 14) != 16) {
        throw std::runtime_error(path + ": only 16-bit PCM is read");
      }
      wav.channels = GetU16(in, body + 2);
      wav.sampleRate = static_cast<int>(GetU32(in, body + 4));
      haveFormat = wav.channels > 0 && wav.sampleRate > 0;
    } else if (id == "data") {
      if (!haveFormat) throw std::runtime_error(path + ": data before a valid format chunk");
      // An odd last byte is left out, as it is only half a sample.
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        // Dividing by 32768 maps the lowest value to exactly -1 and keeps the highest just under
        // 1. Write scales by 32767, so a written 1.0 reads back slightly smaller.
        wav.samples.push_back(static_cast<std::int16_t>(GetU16(in, body + i)) / 32768.0f);
      }
      return wav;
    }
    // Chunks are padded to an even length that their size does not count: a size of 5 moves on by
    // 6.
    at = body + size + (size & 1);
  }
  throw std::runtime_error(path + ": no data chunk");
}

// Samples are interleaved, so 88200 of them in two channels at 44100 Hz last one second.
double WavFile::Seconds() const {
  if (sampleRate == 0 || channels == 0) return 0.0;
  return static_cast<double>(samples.size()) / channels / sampleRate;
}

}  // namespace synth
