// Animated values by id: each moves linearly from the value shown to a new
// target within its animation time, and takes its first target at once.
#pragma once

#include <string>
#include <unordered_map>

namespace tessary::kit {

class Animations {
  public:
    // The value to show now for `id`, moving towards `target`.
    float animate(const std::string& id, float target, float duration, double now);
    // Whether any value asked for in this frame is still on its way.
    bool moving() const { return moving_; }
    // Called at the start of every frame.
    void begin_frame() { moving_ = false; }

  private:
    struct Value {
        float from = 0.0f;
        float to = 0.0f;
        double start = 0.0;
        float duration = 0.0f;
    };
    std::unordered_map<std::string, Value> values_;
    bool moving_ = false;
};

} // namespace tessary::kit
