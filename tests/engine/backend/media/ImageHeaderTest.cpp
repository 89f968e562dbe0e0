/*
 * Checks that an image's size can be read from its header alone. One test compares the header's
 * answer with the fully decoded surface for each SVG and PNG under the asset folder; the other
 * feeds short handwritten headers to the two format readers and expects no size where the header
 * is unclear.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/backend/media/ImageHeader.h"

namespace {

using engine::ImageHeader;
using engine::Vec2;

// Whatever the header says must be what the decoder makes of the whole file, or
// sprites would be laid out at another size than they are drawn.
TEST(ImageHeader, EveryShippedImageReadsAtTheDecodersSize) {
  int read = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TOWERPOP_SOURCE_ASSETS)) {
    std::string file = entry.path().string();
    if (entry.path().extension() != ".svg" && entry.path().extension() != ".png") continue;
    auto size = ImageHeader::Size(file);
    ASSERT_TRUE(size) << file << ": every image of ours states its size";
    SDL_Surface* decoded = IMG_Load(file.c_str());
    ASSERT_TRUE(decoded) << file;
    EXPECT_EQ(*size, Vec2(static_cast<float>(decoded->w), static_cast<float>(decoded->h))) << file;
    SDL_FreeSurface(decoded);
    ++read;
  }
  // Guards against a wrong or nearly empty asset folder, where the loop would pass without
  // comparing anything.
  EXPECT_GT(read, 100);
}

TEST(ImageHeader, LeavesWhatItCannotReadExactlyToTheDecoder) {
  struct Case {
    const char* head;
    std::optional<Vec2> size;
  };
  // Whole pixel sizes are accepted, bare or in px, in either order, and stroke-width must not be
  // taken for width. Other units, fractions, zero, a cut-off tag or a leading comment give no
  // size.
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="96">)", Vec2{140, 96}},
      {"<?xml version=\"1.0\"?>\n<svg width='12px' height = '7'>", Vec2{12, 7}},
      {R"(<svg viewBox="0 0 10 10" stroke-width="3" height="20" width="30">)", Vec2{30, 20}},
      {R"(<svg width="10mm" height="10mm">)", std::nullopt},
      {R"(<svg width="100%" height="100%">)", std::nullopt},
      {R"(<svg width="10.5" height="4">)", std::nullopt},
      {R"(<svg viewBox="0 0 10 10">)", std::nullopt},
      {R"(<!-- <svg width="1" height="1"> --><svg width="5" height="5">)", std::nullopt},
      {R"(<svg width="0" height="5">)", std::nullopt},
      {R"(<svg width="5" height=)", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ImageHeader::SvgSize(c.head), c.size) << c.head;

  // The explicit length of 24 keeps the zero bytes, at which a plain C string would end. Width
  // fills bytes 16 to 19 and height 20 to 23, so cutting at 20 loses the height.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\0\x30", 24);
  EXPECT_EQ(ImageHeader::PngSize(png), Vec2(256, 48));
  EXPECT_EQ(ImageHeader::PngSize(png.substr(0, 20)), std::nullopt);
  EXPECT_EQ(ImageHeader::PngSize("GIF89a" + png.substr(6)), std::nullopt);
}

}  // namespace
