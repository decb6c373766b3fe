// File operations shared by the two files of the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tessary {

// A failed file operation; `description` names the operation and the OS message.
struct IoError {
    std::string description;
};

// The result of a save: none on success.
using SaveResult = std::optional<IoError>;

} // namespace tessary
