// Profile::save in its two halves, apart so that tests can interleave two
// programs' saves at the point where they could once tear the file.
#pragma once

#include <variant>

#include "fs.h"
#include "profile_json.h"
#include "progress.h"

namespace tessary::profile_file {

struct PendingSave {
    fs::Staged file;            // the new text, whole and on disk in a file of its own
    profile_json::Written next; // that text, for checking the file it replaces
};

// Creates the data folder and writes the profile to its temporary file.
std::variant<PendingSave, IoError> begin(const Profile& profile);

// Keeps profile.json aside if it does not load, then puts the new file in
// its place. On failure profile.json is as it was and the temporary file gone.
SaveResult finish(const PendingSave& save);

} // namespace tessary::profile_file
