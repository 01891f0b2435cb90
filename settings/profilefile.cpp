/*
 * Finds and edits keys in settings text held in memory and, off Windows, applies that to files on
 * disk. LinesOf cuts the text into views with offsets, FindSection picks a range of those lines,
 * and EntryOf splits a line into key and value. ProfileValue stops at the first match, while
 * WithProfileValue uses the offsets to splice one line into a copy of the text. The views point
 * into the caller's text, which must outlive them.
 */
#include "profilefile.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/filewrite.h"
#include "base/readfile.h"
#include "base/systemfile.h"
#include "base/textlines.h"
#include "base/trim.h"

namespace orvanel {

namespace {

// Names and values lose spaces and tabs around them, as the Windows profile routines trim them.
constexpr std::string_view kBlanks = " \t";
// A settings file is a few lines; anything longer is no settings file and is not read.
constexpr std::size_t kMostSettingsBytes = 1 << 20;

std::string_view Trim(std::string_view text) { return orvanel::Trim(text, kBlanks); }

// Folds only A to Z, whatever the locale, so other bytes must match exactly. Names of different
// length differ, since both ends are given to std::equal.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// One line of the file with the offsets of its text and of the byte after its line end.
struct Line {
    std::string_view text;
    // Offsets count from the start of the text given to LinesOf, which comes without its byte
    // order mark.
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

std::vector<Line> LinesOf(std::string_view file) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // A text that ends in a line end gives no extra empty line, and an empty text gives no lines.
    while (start < file.size()) {
        LineBounds bounds = LineBoundsAt(file, start);
        lines.push_back({file.substr(start, bounds.end - start), start, bounds.end, bounds.next});
        start = bounds.next;
    }
    return lines;
}

// No value means the line is no header, which FindSection also uses to see where a section ends.
// "[]" is a header with an empty name.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    // The last bracket closes the name, so "[a]b] x" gives "a]b" and the rest is dropped. With no
    // closing bracket the rest of the line is the name.
    std::size_t close = line.rfind(']');
    if (close == std::string_view::npos)
        return Trim(line.substr(1));
    return Trim(line.substr(1, close - 1));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

std::optional<Entry> EntryOf(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == ';')
        return std::nullopt;
    // The first equals sign splits the line, so "a=b=c" gives the key "a" and the value "b=c".
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return Entry{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

std::string_view Unquoted(std::string_view value) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Index range [first, last) of the lines of the first section of that name, the header at
// first - 1.
struct SectionSpan {
    std::size_t first = 0;
    std::size_t last = 0;
};

std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<std::string_view> name = SectionName(lines[i].text);
        if (!name || !SameName(*name, section))
            continue;
        // The section runs to the next header of any name or to the end of the text. A header with
        // nothing after it gives an empty range, first equal to last.
        std::size_t last = i + 1;
        while (last < lines.size() && !SectionName(lines[last].text))
            ++last;
        return SectionSpan{i + 1, last};
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ProfileValue(std::string_view fileText, std::string_view section,
                                        std::string_view key) {
    std::vector<Line> lines = LinesOf(WithoutByteOrderMark(fileText));
    std::optional<SectionSpan> span = FindSection(lines, section);
    if (!span)
        return std::nullopt;
    for (std::size_t i = span->first; i < span->last; ++i) {
        std::optional<Entry> entry = EntryOf(lines[i].text);
        // A key with nothing after its equals sign gives an empty string, not a missing value, so
        // ReadProfileEntry does not fall back to its default.
        if (entry && SameName(entry->key, key))
            return std::string(Unquoted(entry->value));
    }
    return std::nullopt;
}

std::string WithProfileValue(std::string_view fileText, std::string_view section,
                             std::string_view key, std::string_view value) {
    std::string_view body = WithoutByteOrderMark(fileText);
    // Length of the byte order mark, 0 without one; it turns offsets in body into offsets in
    // result.
    std::size_t offset = fileText.size() - body.size();
    std::vector<Line> lines = LinesOf(body);
    std::string valuePart(1, '=');
    valuePart += value;
    // The edits go to this copy, so the views in lines and span, which point into fileText, stay
    // valid.
    std::string result(fileText);
    std::optional<SectionSpan> span = FindSection(lines, section);
    if (!span) {
        return result + std::string(LineEndToClose(result)) + "[" + std::string(section) + "]\r\n" +
               std::string(key) + valuePart + "\r\n";
    }
    // Starting at the header puts the key right below it when the section is empty. For "[A]",
    // "x=1", a blank line and "[B]", it ends at "x=1", so the new key goes above the blank line.
    std::size_t lastEntry = span->first - 1;
    for (std::size_t i = span->first; i < span->last; ++i) {
        std::optional<Entry> entry = EntryOf(lines[i].text);
        if (entry && SameName(entry->key, key)) {
            // The key keeps the spelling the file gives it.
            result.replace(offset + lines[i].begin, lines[i].end - lines[i].begin,
                           std::string(entry->key) + valuePart);
            // Returning at once matters: the offsets of later lines may no longer fit result.
            return result;
        }
        if (!Trim(lines[i].text).empty())
            lastEntry = i;
    }
    const std::size_t at = offset + lines[lastEntry].next;
    result.insert(at, std::string(LineEndToClose(std::string_view(result).substr(0, at))) +
                          std::string(key) + valuePart + "\r\n");
    return result;
}

// Windows has the routines themselves (profileroutines_windows.cpp).
#ifndef _WIN32
int ReadProfileEntry(const std::string& section, const std::string& key,
                     const std::string& defaultValue, std::string& buffer, int size,
                     const std::string& file) {
    // The buffer must already hold size bytes, since the code below never grows it.
    if (size <= 0 || buffer.size() < static_cast<std::size_t>(size))
        return 0;
    std::optional<std::string> text = ReadWholeFile(file, kMostSettingsBytes);
    std::optional<std::string> value =
        text ? ProfileValue(*text, section, key) : std::optional<std::string>();
    // With size 5, "abcdef" is cut to "abcd", the NUL goes to index 4 and 4 is returned. An
    // unreadable file gives the default, cut the same way.
    std::string copied = value.value_or(defaultValue).substr(0, size - 1);
    buffer.replace(0, copied.size(), copied);
    buffer[copied.size()] = '\0';
    return static_cast<int>(copied.size());
}

void WriteProfileEntry(const std::string& section, const std::string& key, const std::string& value,
                       const std::string& file) {
    // The new text is built from the whole old one. A missing file counts as empty text, so it is
    // created with just this section and key.
    std::optional<std::string> text = ReadWholeFile(file, kMostSettingsBytes);
    // A settings file that exists but cannot be read is left alone rather than replaced.
    if (!text && FileExists(file))
        return;
    (void)ReplaceFile(file, WithProfileValue(text.value_or(std::string()), section, key, value));
}

#endif

} // namespace orvanel
