#include "fs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tessary::fs {

namespace {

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

} // namespace

IoError failure(std::string_view operation, const std::filesystem::path& path, int err) {
    return IoError{std::string(operation) + " " + path.string() + ": " + std::strerror(err)};
}

ReadResult read_file(const std::filesystem::path& path) {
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

WriteFailure write_file(const std::filesystem::path& path, std::string_view bytes, int flags,
                        mode_t mode, bool sync) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, mode));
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
    if (sync && ::fsync(fd.get()) != 0) {
        return {"syncing", errno};
    }
    if (fd.close() != 0) {
        return {"closing", errno};
    }
    return {};
}

SaveResult create_folder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return IoError{"creating folder " + folder.string() + ": " + ec.message()};
    }
    return std::nullopt;
}

SaveResult sync_folder(const std::filesystem::path& folder) {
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

} // namespace tessary::fs
