/*
 * Writes small mono files into the temp directory and checks them in two ways: byte by byte
 * against the 44-byte RIFF header, and by reading them back with WavFile::Read. Malformed files
 * are written by hand to check that the exception names both the path and the fault.
 */
#include "synth/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace synth {
namespace {

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("towerpop_wav_" + name)).string();
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Assembles a little-endian value from the highest byte down. The cast to unsigned char keeps
// bytes from 0x80 up from being sign-extended into the upper bits.
std::uint32_t U32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

TEST(WavFile, WritesA16BitMonoPcmHeader) {
  const std::string path = TempPath("header.wav");
  WavFile::Write(path, 22050, {0.0f, 0.5f, -0.5f});
  const std::string bytes = Bytes(path);
  // Three samples of two bytes follow the header. Stopping here on a wrong size keeps the reads at
  // fixed offsets inside the string.
  ASSERT_EQ(bytes.size(), 44u + 6u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(U32(bytes, 4), 36u + 6u);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(U32(bytes, 16), 16u);
  EXPECT_EQ(U32(bytes, 20), 1u | (1u << 16));  // PCM, one channel
  EXPECT_EQ(U32(bytes, 24), 22050u);
  EXPECT_EQ(U32(bytes, 28), 44100u);            // bytes per second
  EXPECT_EQ(U32(bytes, 32), 2u | (16u << 16));  // bytes per frame, bits per sample
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(U32(bytes, 40), 6u);
  std::remove(path.c_str());
}

TEST(WavFile, RoundTripsAndClampsOutOfRangeSamples) {
  const std::string path = TempPath("roundtrip.wav");
  WavFile::Write(path, 44100, {0.25f, -0.25f, 1.5f, -1.5f});
  const WavFile wav = WavFile::Read(path);
  EXPECT_EQ(wav.sampleRate, 44100);
  EXPECT_EQ(wav.channels, 1);
  ASSERT_EQ(wav.samples.size(), 4u);
  EXPECT_NEAR(wav.samples[0], 0.25f, 1e-4);
  EXPECT_NEAR(wav.samples[1], -0.25f, 1e-4);
  // Positive overload stops at 32767, one step short of full scale, while negative overload
  // reaches -32768 and reads back as exactly -1.
  EXPECT_FLOAT_EQ(wav.samples[2], 32767.0f / 32768.0f);
  EXPECT_FLOAT_EQ(wav.samples[3], -1.0f);
  std::remove(path.c_str());
}

TEST(WavFile, ReadingABrokenFileNamesIt) {
  // The explicit lengths keep the zero bytes inside the literals, which a plain C string would end
  // at. The overrun case announces 255 bytes of data and has none.
  const struct {
    const char* name;
    std::string bytes;
    const char* fault;
  } cases[] = {
      {"text.wav", "hello, not a wave file", "not a RIFF WAVE"},
      {"nodata.wav", std::string("RIFF\4\0\0\0WAVE", 12), "no data chunk"},
      {"overrun.wav", std::string("RIFF\0\0\0\0WAVEdata\xff\0\0\0", 20), "runs past the end"},
  };
  for (const auto& c : cases) {
    const std::string path = TempPath(c.name);
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before Read opens it.
    std::ofstream(path, std::ios::binary) << c.bytes;
    try {
      WavFile::Read(path);
      ADD_FAILURE() << c.name << " was read";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
    }
    std::remove(path.c_str());
  }
}

}  // namespace
}  // namespace synth
