#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// True when the bytes are UTF-8 throughout.
[[nodiscard]] bool IsUtf8(std::string_view bytes);

// The bytes as UTF-8: as they are where they are UTF-8 already, otherwise read as Latin-1, as
// the windows show such text.
[[nodiscard]] std::string AsUtf8(std::string_view bytes);

// UTF-8 text with its Latin letters written in ASCII: accents dropped ("Café" gives "Cafe"),
// ligatures spelt out ("Æ" gives "AE"). Letters of other scripts and bytes that are not UTF-8
// stay as they are or become U+FFFD.
[[nodiscard]] std::string LatinAsAscii(std::string_view utf8);

} // namespace orvanel
