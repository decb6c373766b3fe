// What the TOML reader (toml++ 3.3) is given of config.toml. It takes for
// granted, in places, that a text holds nothing TOML forbids there, and
// reaches undefined behaviour when one does; each such place was found by
// fuzzing it, and the text is checked for them before the reader sees it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessary::toml_screen {

// The text for the reader, or none when TOML cannot hold it anyway because
// it is not UTF-8 or holds, outside strings and comments, a character outside
// ASCII (where TOML allows none), a table header whose key begins with what
// no key can begin with, a bracket closing the other kind (a '}' where an
// array's value begins), or a lone digit after a date and a space. The
// reader never meets a character outside ASCII: in strings and comments each
// is spelt in ASCII, which changes none of the settings. Strings and
// comments are found where the reader finds them in any text it can read.
std::optional<std::string> for_reader(std::string_view text);

} // namespace tessary::toml_screen
