/*
 * Works out each value from its stored start time and the clock passed in, so the number of frames
 * drawn does not matter.
 */
#include "anim.h"

#include <algorithm>

namespace tessary::kit {

namespace {

float shown(const auto& v, double now) {
    // Also keeps a zero duration out of the division below.
    if (v.duration <= 0.0f) {
        return v.to;
    }
    const double t = std::clamp((now - v.start) / v.duration, 0.0, 1.0);
    return v.from + static_cast<float>(t) * (v.to - v.from);
}

} // namespace

float Animations::animate(const std::string& id, float target, float duration, double now) {
    auto [it, fresh] = values_.try_emplace(id);
    Value& v = it->second;
    if (fresh) {
        v = Value{target, target, now, duration};
        return target;
    }
    if (v.to != target) {
        // Halfway from 0 to 1, a new target of 0 sets off from 0.5, without a jump.
        v = Value{shown(v, now), target, now, duration};
    }
    const float value = shown(v, now);
    if (now < v.start + v.duration && value != v.to) {
        moving_ = true;
    }
    return value;
}

} // namespace tessary::kit
