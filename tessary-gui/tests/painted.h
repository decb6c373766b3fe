// Looking up what a frame painted, failing the test when it is missing.
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "kit/recorder.h"

namespace tessary::test {

// The first text item equal to `text`; a blank item, and a failure, when
// nothing of that text was painted.
inline const kit::Painted& painted(const kit::Recorder& recorder, std::string_view text) {
    if (const kit::Painted* p = recorder.text(text)) {
        return *p;
    }
    ADD_FAILURE() << "not painted: " << text;
    static const kit::Painted none;
    return none;
}

} // namespace tessary::test
