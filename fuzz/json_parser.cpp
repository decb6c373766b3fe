// The JSON parser against nlohmann's, on any text they may both be given
// (valid UTF-8, no byte-order mark, no NUL byte, which nlohmann takes for the
// end): the same events, or both refuse. Ours alone refuses nesting deeper
// than its limit.
#include <cstdint>
#include <optional>
#include <string>

#include "json_oracle.h"
#include "property.h"

using namespace tessary;

namespace {

// The deepest nesting of brackets outside strings.
int depth(std::string_view text) {
    int level = 0;
    int deepest = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            i += c == '\\' ? 1 : 0;
            in_string = c != '"';
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++level);
        } else if (c == ']' || c == '}') {
            --level;
        }
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::text_of(data, size);
    const std::optional<std::string> ours = json_oracle::ours(text);
    if (!json_oracle::parseable(text) || text.find('\0') != std::string_view::npos) {
        return 0;
    }
    const std::optional<std::string> theirs = json_oracle::theirs(text);
    if (!ours && theirs && depth(text) > json_sax::MAX_DEPTH) {
        return 0;
    }
    fuzz::require(ours == theirs, "both parsers report the same events");
    return 0;
}
