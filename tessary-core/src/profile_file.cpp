// profile.json on disk: reading it once, replacing it durably after each drill.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "config.h"
#include "profile_json.h"
#include "progress.h"

namespace tessary {

namespace {

namespace fs = std::filesystem;

IoError failure(std::string_view operation, const fs::path& path, int err) {
    return IoError{std::string(operation) + " " + path.string() + ": " + std::strerror(err)};
}

// Closes a descriptor on every path out of a function.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Closes now and reports the result, which a write may only show here.
    int close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

  private:
    int fd_;
};

// The whole file, or the errno of the failing call.
struct ReadResult {
    std::string text;
    int err = 0;
};

ReadResult read_file(const fs::path& path) {
    ReadResult result;
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        result.err = errno;
        return result;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0 && st.st_size > 0) {
        result.text.reserve(static_cast<std::size_t>(st.st_size));
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.err = errno;
            return result;
        }
        if (n == 0) {
            return result;
        }
        result.text.append(buf, static_cast<std::size_t>(n));
    }
}

// The failing step of a write: its name and errno; no name on success.
struct WriteFailure {
    const char* operation = nullptr;
    int err = 0;
    explicit operator bool() const { return operation != nullptr; }
};

// Writes all bytes to a new or truncated file and forces them to disk.
WriteFailure write_file(const fs::path& path, std::string_view bytes, int flags) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666));
    if (fd.get() < 0) {
        return {"opening", errno};
    }
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd.get(), p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {"writing", errno};
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) {
        return {"syncing", errno};
    }
    if (fd.close() != 0) {
        return {"closing", errno};
    }
    return {};
}

// Makes the folder's entries (a rename, a new name) last across a crash.
SaveResult sync_folder(const fs::path& folder) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        return failure("opening folder", folder, errno);
    }
    // Some file systems cannot sync a folder; the rename has happened all the same.
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        return failure("syncing folder", folder, errno);
    }
    return std::nullopt;
}

// Keeps the bytes of a progress file that does not load under
// profile.json.bad-<seconds>, so that the save replacing it loses nothing.
// Needs no memory of the load: the file on disk is checked at save time.
SaveResult keep_unloadable(const fs::path& path, const profile_json::Written& next) {
    ReadResult current = read_file(path);
    if (current.err == ENOENT || (current.err == 0 && profile_json::loads(current.text, next))) {
        return std::nullopt;
    }
    std::string stem = path.string() + ".bad-" + std::to_string(unix_now());
    for (int n = 0; n < 1000; ++n) {
        fs::path backup = n == 0 ? fs::path(stem) : fs::path(stem + "-" + std::to_string(n));
        // A second name for the same file: needs no read access and never replaces a file.
        if (::link(path.c_str(), backup.c_str()) == 0) {
            return std::nullopt;
        }
        int err = errno;
        if (err == EEXIST) {
            continue;
        }
        // No hard links here: copy the bytes, if they could be read.
        if (current.err != 0) {
            return failure("keeping a copy of", path, current.err);
        }
        WriteFailure copy = write_file(backup, current.text, O_EXCL);
        if (!copy) {
            return std::nullopt;
        }
        if (copy.err != EEXIST) {
            return failure(copy.operation, backup, copy.err);
        }
    }
    return failure("keeping a copy of", path, EEXIST);
}

} // namespace

std::filesystem::path Profile::path() {
    return config::data_folder() / "profile.json";
}

Profile Profile::load() {
    ReadResult file = read_file(path());
    if (file.err != 0) {
        return Profile{};
    }
    return profile_json::read(file.text).value_or(Profile{});
}

SaveResult Profile::save() const {
    const fs::path file = path();
    const fs::path folder = file.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        return IoError{"creating folder " + folder.string() + ": " + ec.message()};
    }
    fs::path tmp = file;
    tmp += ".tmp";
    const profile_json::Written next = profile_json::write_with_records(*this);
    if (WriteFailure f = write_file(tmp, next.text, O_TRUNC)) {
        return failure(f.operation, tmp, f.err);
    }
    if (SaveResult err = keep_unloadable(file, next)) {
        return err;
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        int err = errno;
        return IoError{"renaming " + tmp.string() + " to " + file.string() + ": " +
                       std::strerror(err)};
    }
    return sync_folder(folder);
}

} // namespace tessary
