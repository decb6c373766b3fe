// The settings and help screens' shared pieces.
#pragma once

#include <filesystem>
#include <string>

namespace tessary::ui {

// A file path as displayable UTF-8: bytes that are not valid UTF-8 (a path is
// any bytes) become U+FFFD.
std::string path_text(const std::filesystem::path& path);

} // namespace tessary::ui
