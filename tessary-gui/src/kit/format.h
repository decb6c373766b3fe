// Numbers as the views show them.
#pragma once

#include <string>

namespace tessary::kit {

// `value` with `decimals` digits after the point, rounded from its exact
// binary value, ties to even.
std::string fixed(double value, int decimals);

} // namespace tessary::kit
