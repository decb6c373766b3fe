// File operations shared by the two files of the data folder.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessary {

// A failed file operation; `description` names the operation and the OS message.
struct IoError {
    std::string description;
};

// The result of a save: none on success.
using SaveResult = std::optional<IoError>;

namespace fs {

// "<operation> <path>: <OS message for err>".
IoError failure(std::string_view operation, const std::filesystem::path& path, int err);

// The whole file, or the errno of the failing call.
struct ReadResult {
    std::string text;
    int err = 0;
};
ReadResult read_file(const std::filesystem::path& path);

// The failing step of a write: its name and errno; no name on success.
struct WriteFailure {
    const char* operation = nullptr;
    int err = 0;
    explicit operator bool() const { return operation != nullptr; }
};

// Writes all bytes to the file opened with O_WRONLY | O_CREAT and `flags`,
// created with `mode`; with `sync`, forces them to disk before the close.
// Every write and the close are checked.
WriteFailure write_file(const std::filesystem::path& path, std::string_view bytes, int flags,
                        mode_t mode, bool sync);

// Creates the folder and any missing parents.
SaveResult create_folder(const std::filesystem::path& folder);

// Makes the folder's entries (a rename, a new name) last across a crash.
SaveResult sync_folder(const std::filesystem::path& folder);

} // namespace fs
} // namespace tessary
