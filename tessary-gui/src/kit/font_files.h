// Finding a face's file through fontconfig, which never fails but substitutes
// the closest face it has: only a face of the family, weight and slant asked
// for is taken.
#pragma once

#include <optional>
#include <string>

struct _FcConfig;

namespace tessary::kit {

struct FontQuery {
    const char* family = "";
    bool bold = false;
    bool slanted = false; // italic or oblique
};

// fontconfig's configuration and font list, loaded for the look-ups and
// released with the finder: several megabytes needed only at start.
class FontFinder {
  public:
    FontFinder();
    ~FontFinder();
    FontFinder(const FontFinder&) = delete;
    FontFinder& operator=(const FontFinder&) = delete;

    // The file of the face, or none when fontconfig has no such face.
    std::optional<std::string> find(const FontQuery& query) const;

  private:
    _FcConfig* config_ = nullptr;
};

} // namespace tessary::kit
