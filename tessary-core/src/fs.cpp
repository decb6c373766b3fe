#include "fs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace tessary::fs {

namespace {

namespace stdfs = std::filesystem;

// "<name>.tmp-" and six letters or digits, fresh for each call.
stdfs::path temp_name(const stdfs::path& target) {
    static constexpr std::string_view LETTERS =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::string name = target.filename().string() + ".tmp-";
    for (int i = 0; i < 6; ++i) {
        name += LETTERS[random() % LETTERS.size()];
    }
    return target.parent_path() / name;
}

// The file a save replaces: where the target points when it is a symbolic
// link, so that the link stays and its file gets the new content.
stdfs::path replaced_file(const stdfs::path& target) {
    std::error_code ec;
    if (!stdfs::is_symlink(target, ec)) {
        return target;
    }
    stdfs::path real = stdfs::canonical(target, ec);
    return ec ? target : real;
}

// Removes the temporary files of the target (those of every save, and the
// single ".tmp" of earlier versions) that no save is writing any more. Best
// effort: a folder that cannot be listed keeps them, and they do no harm.
void remove_stale(const stdfs::path& target) {
    const std::string prefix = target.filename().string() + ".tmp";
    const auto old = stdfs::file_time_type::clock::now() - STALE_AFTER;
    std::error_code ec;
    for (stdfs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name != prefix && !name.starts_with(prefix + "-")) {
            continue;
        }
        std::error_code entry_ec;
        const bool regular = it->symlink_status(entry_ec).type() == stdfs::file_type::regular;
        const stdfs::file_time_type written = stdfs::last_write_time(it->path(), entry_ec);
        if (regular && !entry_ec && written < old) {
            stdfs::remove(it->path(), entry_ec);
        }
    }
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

// Makes the folder's entries (a rename, a new name) last across a crash,
// where the folder can be opened and its file system syncs folders.
void sync_folder(const stdfs::path& folder) {
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        ::fsync(fd.get());
    }
}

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

WriteFailure write_new_file(const std::filesystem::path& path, std::string_view bytes,
                            mode_t mode) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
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

SaveResult create_folder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        return IoError{"creating folder " + folder.string() + ": " + ec.message()};
    }
    return std::nullopt;
}

std::variant<Staged, IoError> stage(const stdfs::path& target, std::string_view bytes,
                                    mode_t mode) {
    const stdfs::path file = replaced_file(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        stdfs::path temp = temp_name(file);
        WriteFailure f = write_new_file(temp, bytes, mode);
        if (!f) {
            return Staged{file, temp};
        }
        if (f.err == EEXIST && std::strcmp(f.operation, "opening") == 0) {
            continue; // another save's name: draw again
        }
        if (std::strcmp(f.operation, "opening") != 0) {
            ::unlink(temp.c_str());
        }
        return failure(f.operation, temp, f.err);
    }
    return failure("creating a temporary file beside", file, EEXIST);
}

SaveResult commit(const Staged& staged) {
    if (::rename(staged.temp.c_str(), staged.target.c_str()) != 0) {
        int err = errno; // read before building the message allocates
        ::unlink(staged.temp.c_str());
        // The temporary file stands beside the target: its name says enough.
        return failure("renaming " + staged.temp.filename().string() + " to", staged.target, err);
    }
    // The new file is in place and will be read: the save has succeeded even
    // where the folder cannot be synced (a folder the user may not read, a
    // file system that cannot sync one), so the sync is only tried.
    sync_folder(staged.target.parent_path());
    remove_stale(staged.target);
    return std::nullopt;
}

void discard(const Staged& staged) {
    ::unlink(staged.temp.c_str());
}

SaveResult replace(const stdfs::path& target, std::string_view bytes, mode_t mode) {
    std::variant<Staged, IoError> staged = stage(target, bytes, mode);
    if (const IoError* e = std::get_if<IoError>(&staged)) {
        return *e;
    }
    return commit(std::get<Staged>(staged));
}

} // namespace tessary::fs
