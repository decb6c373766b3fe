/*
 * Prints into a 64-byte buffer; snprintf cuts longer results to fit.
 */
#include "format.h"

#include <cstdio>

namespace tessary::kit {

std::string fixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

} // namespace tessary::kit
