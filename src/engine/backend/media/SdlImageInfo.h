#pragma once
#include <map>
#include <string>

#include "engine/backend/ImageInfo.h"

namespace engine {

// Natural sizes of SVG and PNG files, read once per file: from the file's header
// where it says (ImageHeader), else by decoding it with SDL_image (no display needed).
class SdlImageInfo : public ImageInfo {
 public:
  SdlImageInfo();
  ~SdlImageInfo() override;
  SdlImageInfo(const SdlImageInfo&) = delete;
  SdlImageInfo& operator=(const SdlImageInfo&) = delete;

  Vec2 ImageSize(const std::string& file) override;

  // The file behind an image key: the key itself when it names a file, else the
  // SVG or PNG of that resource path. Empty when there is none.
  static std::string ResolveFile(const std::string& key);

 private:
  std::map<std::string, Vec2> sizes_;
};

}  // namespace engine
