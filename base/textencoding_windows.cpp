// The text encodings through Windows' own conversions and Unicode normalisation.
#include "textencoding.h"

#include <windows.h>

#include <string>

namespace orvanel {

namespace {

constexpr UINT kLatin1 = 28591;

// Asks for the length first and converts in a second call. The size is passed, so no terminator is
// needed or counted; empty input and a failed conversion both give an empty string.
std::wstring Wide(std::string_view bytes, UINT codePage, DWORD flags = 0) {
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (length > 0)
        MultiByteToWideChar(codePage, flags, bytes.data(), size, wide.data(), length);
    return wide;
}

std::string Utf8(const std::wstring& wide) {
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

// Compatibility decomposition: letters and their accents apart, ligatures spelt out.
std::wstring Decomposed(const std::wstring& text) {
    const int size = static_cast<int>(text.size());
    // This first length is only an estimate, so the buffer made from it can prove too small.
    int length = NormalizeString(NormalizationKD, text.data(), size, nullptr, 0);
    for (int attempt = 0; attempt < 3 && length > 0; ++attempt) {
        std::wstring decomposed(static_cast<std::size_t>(length), L'\0');
        length = NormalizeString(NormalizationKD, text.data(), size, decomposed.data(), length);
        if (length > 0) {
            decomposed.resize(static_cast<std::size_t>(length));
            return decomposed;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            break;
        // With too small a buffer the result is a better estimate, negated: -12 makes the next
        // attempt use 12 units.
        length = -length;
    }
    // Empty text, and text that could not be normalised, comes back as it was.
    return text;
}

} // namespace

bool IsUtf8(std::string_view bytes) {
    // Empty text is tested apart because the conversion returns 0 for it, just as it does for
    // invalid bytes.
    return bytes.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                                static_cast<int>(bytes.size()), nullptr, 0) > 0;
}

std::string AsUtf8(std::string_view bytes) {
    return IsUtf8(bytes) ? std::string(bytes) : Utf8(Wide(bytes, kLatin1));
}

std::string LatinAsAscii(std::string_view utf8) {
    // Decomposing turns "é" into "e" and the combining mark U+0301; the loop below drops the mark
    // and keeps the letter.
    std::wstring text = Decomposed(Wide(utf8, CP_UTF8));
    std::wstring kept;
    for (wchar_t c : text) {
        WORD type = 0;
        if (GetStringTypeW(CT_CTYPE3, &c, 1, &type) && (type & C3_NONSPACING))
            continue;
        kept += c;
    }
    return Utf8(kept);
}

} // namespace orvanel
