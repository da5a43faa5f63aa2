#pragma once
// Writes what a renderer drew into a PNG file for a screen test, making the
// file's folders first, so a test that writes its picture passes when run
// alone, before any other test made the folder.
#include <filesystem>

#include "platform/render/StageRenderer.h"

namespace testing_support {

inline void writeScreenshot(const platform::StageRenderer& renderer, const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    renderer.writePng(file.string());
}

}  // namespace testing_support
