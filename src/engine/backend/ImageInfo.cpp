/*
 * Keeps one process-wide pointer, null until SetCurrent, without owning it.
 */
#include "engine/backend/ImageInfo.h"

namespace engine {
namespace {
ImageInfo* current = nullptr;
}

ImageInfo* ImageInfo::Current() { return current; }
void ImageInfo::SetCurrent(ImageInfo* info) { current = info; }

}  // namespace engine
