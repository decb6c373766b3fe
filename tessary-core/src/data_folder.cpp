#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "config.h"

namespace tessary::config {

namespace {

// HOME when set and not empty, else the user database; empty when neither has one.
std::string home_folder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) {
        return pw->pw_dir;
    }
    return {};
}

} // namespace

std::filesystem::path data_folder() {
#ifndef __APPLE__
    // An absolute XDG_DATA_HOME stands on its own, with or without a home folder;
    // a relative one is ignored, as the XDG rules require.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "tessary";
    }
#endif
    const std::string home = home_folder();
    if (home.empty()) {
        return std::filesystem::path(".") / "tessary";
    }
#ifdef __APPLE__
    return std::filesystem::path(home) / "Library" / "Application Support" / "tessary";
#else
    return std::filesystem::path(home) / ".local" / "share" / "tessary";
#endif
}

} // namespace tessary::config
