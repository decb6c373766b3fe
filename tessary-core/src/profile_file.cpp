// profile.json on disk: reading it once, replacing it durably after each drill.
#include <unistd.h>

#include <cerrno>
#include <string>

#include "config.h"
#include "fs.h"
#include "profile_file.h"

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
        fs::WriteFailure copy = fs::write_new_file(backup, current.text, 0666);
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
    std::variant<profile_file::PendingSave, IoError> pending = profile_file::begin(*this);
    if (const IoError* e = std::get_if<IoError>(&pending)) {
        return *e;
    }
    return profile_file::finish(std::get<profile_file::PendingSave>(pending));
}

namespace profile_file {

std::variant<PendingSave, IoError> begin(const Profile& profile) {
    const std::filesystem::path file = Profile::path();
    if (SaveResult err = fs::create_folder(file.parent_path())) {
        return *err;
    }
    profile_json::Written next = profile_json::write_with_records(profile);
    std::variant<fs::Staged, IoError> staged = fs::stage(file, next.text, 0666);
    if (const IoError* e = std::get_if<IoError>(&staged)) {
        return *e;
    }
    return PendingSave{std::get<fs::Staged>(std::move(staged)), std::move(next)};
}

SaveResult finish(const PendingSave& save) {
    if (SaveResult err = keep_unloadable(save.file.target, save.next)) {
        fs::discard(save.file);
        return err;
    }
    return fs::commit(save.file);
}

} // namespace profile_file
} // namespace tessary
