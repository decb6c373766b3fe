#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "config.h"

namespace tessary::config {

namespace {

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
    std::string home = home_folder();
    if (home.empty()) {
        return std::filesystem::path(".") / "tessary";
    }
#ifdef __APPLE__
    return std::filesystem::path(home) / "Library" / "Application Support" / "tessary";
#else
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "tessary";
    }
    return std::filesystem::path(home) / ".local" / "share" / "tessary";
#endif
}

} // namespace tessary::config
