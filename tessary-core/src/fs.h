// File operations shared by the two files of the data folder.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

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

// Writes all bytes to a new file, created with `mode` (never an existing one:
// EEXIST when the name is taken), and forces them to disk before the close.
// Every write and the close are checked.
WriteFailure write_new_file(const std::filesystem::path& path, std::string_view bytes, mode_t mode);

// Creates the folder and any missing parents.
SaveResult create_folder(const std::filesystem::path& folder);

// A file's whole new content, waiting in a temporary file of its own beside it.
struct Staged {
    std::filesystem::path target;
    std::filesystem::path temp;
};

// Writes the bytes to a new file "<target>.tmp-XXXXXX" in the target's folder
// (created with `mode`, never an existing one, so two programs saving at once
// each write their own) and forces them to disk. A target that is a symbolic
// link is replaced where it points. On failure the temporary file is removed.
std::variant<Staged, IoError> stage(const std::filesystem::path& target, std::string_view bytes,
                                    mode_t mode);

// Renames the temporary file over the target in one step, so that a reader
// sees the old file or the new one, whole. Once that is done the save has
// succeeded: syncing the folder is then only tried, and temporary files that
// a dead program left there are removed. A failed rename removes the
// temporary file.
SaveResult commit(const Staged& staged);

// Gives a staged save up, removing its temporary file.
void discard(const Staged& staged);

// stage() then commit().
SaveResult replace(const std::filesystem::path& target, std::string_view bytes, mode_t mode);

// A temporary file untouched for this long belongs to a save that will never
// finish: a save goes from writing it to renaming it in well under a second.
inline constexpr std::chrono::minutes STALE_AFTER{10};

} // namespace fs
} // namespace tessary
