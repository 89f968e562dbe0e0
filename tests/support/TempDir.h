#pragma once
#include <filesystem>

#include "engine/io/TemporaryFolder.h"

namespace testing_support {

using TempDir = engine::TemporaryFolder;

}  // namespace testing_support
