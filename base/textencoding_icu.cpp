// The text encodings through ICU, Unicode's own library.
#include "textencoding.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>

namespace orvanel {

namespace {

// Made once: building a transliterator parses its rules.
const icu::Transliterator* LatinToAscii() {
    // A failed creation is kept as null for the rest of the run, and LatinAsAscii then leaves the
    // accents in.
    static const std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Latin-ASCII", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return transliterator.get();
}

} // namespace

bool IsUtf8(std::string_view bytes) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // Without a buffer ICU only checks and counts, so valid text normally ends in
    // U_BUFFER_OVERFLOW_ERROR: "Café" needs 4 units and has room for 0. That error therefore
    // counts as success.
    u_strFromUTF8(nullptr, 0, &length, bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    return status != U_INVALID_CHAR_FOUND && status != U_ILLEGAL_CHAR_FOUND &&
           (U_SUCCESS(status) || status == U_BUFFER_OVERFLOW_ERROR);
}

std::string AsUtf8(std::string_view bytes) {
    if (IsUtf8(bytes))
        return std::string(bytes);
    std::string utf8;
    // Latin-1 has a character for each byte value, so no byte is refused: E9 becomes "é", which is
    // C3 A9 in UTF-8.
    icu::UnicodeString(bytes.data(), static_cast<int32_t>(bytes.size()), "ISO-8859-1")
        .toUTF8String(utf8);
    return utf8;
}

std::string LatinAsAscii(std::string_view utf8) {
    // ASCII comes out as it went in; the transliterator costs microseconds even then.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; }))
        return std::string(utf8);
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    if (const icu::Transliterator* transliterator = LatinToAscii())
        transliterator->transliterate(text);
    std::string ascii;
    text.toUTF8String(ascii);
    return ascii;
}

} // namespace orvanel
