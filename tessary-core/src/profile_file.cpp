// profile.json on disk: reading it once, replacing it durably after each drill.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "config.h"
#include "fs.h"
#include "profile_json.h"
#include "progress.h"

namespace tessary {

namespace {

// Keeps the bytes of a progress file that does not load under
// profile.json.bad-<seconds>, so that the save replacing it loses nothing.
// Needs no memory of the load: the file on disk is checked at save time.
SaveResult keep_unloadable(const std::filesystem::path& path, const profile_json::Written& next) {
    fs::ReadResult current = fs::read_file(path);
    if (current.err == ENOENT || (current.err == 0 && profile_json::loads(current.text, next))) {
        return std::nullopt;
    }
    std::string stem = path.string() + ".bad-" + std::to_string(unix_now());
    for (int n = 0; n < 1000; ++n) {
        std::filesystem::path backup = n == 0 ? stem : stem + "-" + std::to_string(n);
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
            return fs::failure("keeping a copy of", path, current.err);
        }
        fs::WriteFailure copy = fs::write_file(backup, current.text, O_EXCL, 0666, true);
        if (!copy) {
            return std::nullopt;
        }
        if (copy.err != EEXIST) {
            return fs::failure(copy.operation, backup, copy.err);
        }
    }
    return fs::failure("keeping a copy of", path, EEXIST);
}

} // namespace

std::filesystem::path Profile::path() {
    return config::data_folder() / "profile.json";
}

Profile Profile::load() {
    fs::ReadResult file = fs::read_file(path());
    if (file.err != 0) {
        return Profile{};
    }
    return profile_json::read(file.text).value_or(Profile{});
}

SaveResult Profile::save() const {
    const std::filesystem::path file = path();
    const std::filesystem::path folder = file.parent_path();
    if (SaveResult err = fs::create_folder(folder)) {
        return err;
    }
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    const profile_json::Written next = profile_json::write_with_records(*this);
    if (fs::WriteFailure f = fs::write_file(tmp, next.text, O_TRUNC, 0666, true)) {
        return fs::failure(f.operation, tmp, f.err);
    }
    if (SaveResult err = keep_unloadable(file, next)) {
        return err;
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        int err = errno; // read before building the message allocates
        return fs::failure("renaming " + tmp.string() + " to", file, err);
    }
    return fs::sync_folder(folder);
}

} // namespace tessary
