/*
 * Digests what each palette bitmap is made from and keeps the digests in a small text record, one
 * line per bitmap. FieldBytes packs the fields and hashes them, for a palette's entries and for
 * other lists of fields. RecordLine and ParseRecordLine are the two halves of one format and must
 * change together. ReadPaletteRecord and WritePaletteRecord move the record between file and
 * memory, and PaletteShowsTable holds a recorded digest against one made afresh from the table.
 */
#include "palettestamp.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "base/filewrite.h"
#include "base/paths.h"
#include "base/readfile.h"
#include "table/palettebitmap.h"
#include "table/percenttext.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

// Twelve lines of some fifty bytes; anything much longer is no record of ours.
constexpr std::size_t kLongestRecord = 4096;

// The fields in one text, each with its length before it, so that no two lists of fields give
// the same text.
class FieldBytes {
public:
    // The fields "ab", "c" become 2:ab1:c, while "a", "bc" become 1:a2:bc; without the lengths
    // both would read abc.
    void Add(std::string_view bytes) {
        text_ += std::to_string(bytes.size());
        text_ += ':';
        text_ += bytes;
    }
    // The standard library's hash of the text in hex: other fields give another one but by a
    // chance too small to matter.
    std::string HexDigest() const {
        // std::hash is only promised to repeat within one run of a program; a digest kept by a
        // build with another hash would not match, and its palette would count as changed.
        const std::uint64_t hash = std::hash<std::string_view>{}(text_);
        constexpr char kHex[] = "0123456789abcdef";
        std::string digits;
        for (int shift = 60; shift >= 0; shift -= 4)
            digits += kHex[(hash >> shift) & 15];
        return digits;
    }

private:
    std::string text_;
};

std::string RecordLine(const std::string& bitmap, const PaletteSource& source) {
    return bitmap + ' ' + source.entries + ' ' + source.shared + "\r\n";
}

// One line as RecordLine writes it; no value for anything else.
std::optional<std::pair<std::string, PaletteSource>> ParseRecordLine(std::string_view line) {
    // Wants exactly two spaces in the line, so a bitmap name with a space in it would not read
    // back.
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos || first == 0 || line.find(' ', second + 1) != line.npos)
        return std::nullopt;
    PaletteSource source{std::string(line.substr(first + 1, second - first - 1)),
                         std::string(line.substr(second + 1))};
    if (source.entries.empty() || source.shared.empty())
        return std::nullopt;
    return std::pair{std::string(line.substr(0, first)), std::move(source)};
}

// The record as earlier versions wrote it: one digest of the whole table. It speaks for no
// palette, as no record does.
bool IsWholeTableDigest(std::string_view text) {
    return text.size() == 18 && text.substr(16) == "\r\n" &&
           text.substr(0, 16).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::optional<PaletteRecord> ParseRecord(std::string_view text) {
    PaletteRecord record;
    if (IsWholeTableDigest(text))
        return record;
    // One bad line refuses the whole record, as does a last line without its line end, which a
    // cut-off file would have; an empty text gives an empty record.
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        if (end == std::string_view::npos)
            return std::nullopt;
        std::optional<std::pair<std::string, PaletteSource>> line =
            ParseRecordLine(text.substr(0, end));
        if (!line)
            return std::nullopt;
        // A bitmap listed twice keeps its last line.
        record.insert_or_assign(std::move(line->first), std::move(line->second));
        text.remove_prefix(end + 2);
    }
    return record;
}

} // namespace

std::string PaletteEntriesDigest(const ColorTable& table, int palette, int paletteCount,
                                 std::string_view look) {
    FieldBytes bytes;
    // Name and look are part of the digest, so equal colours under another bitmap name or look
    // count as different.
    bytes.Add(PaletteBitmapName(palette, paletteCount));
    bytes.Add(look);
    // The table's colours count from 1: palette 1 takes 1 to kPaletteSize, palette 2 starts at
    // kPaletteSize + 1.
    const int first = kPaletteSize * (palette - 1) + 1;
    const int last = std::min<int>(table.ColorCount, kPaletteSize * palette);
    // For a palette past the table's end, last can lie far below first; the count is then held at
    // 0 and the loop does not run.
    bytes.Add(std::to_string(std::max(0, last - first + 1)));
    for (int i = first; i <= last; ++i) {
        bytes.Add(table.ColorName[i]);
        bytes.Add(table.ColorRed[i]);
        bytes.Add(table.ColorGreen[i]);
        bytes.Add(table.ColorBlue[i]);
        // Only where there are any, so that the digest of an opaque palette stays as it was.
        if (IsSeeThrough(table, i)) {
            bytes.Add(PercentText(table.ColorFilter[i]));
            bytes.Add(PercentText(table.ColorTransmit[i]));
        }
    }
    return bytes.HexDigest();
}

std::string FieldsDigest(std::initializer_list<std::string_view> fields) {
    FieldBytes bytes;
    for (std::string_view field : fields)
        bytes.Add(field);
    return bytes.HexDigest();
}

std::string FileIdentity(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const auto size = fs::file_size(absolute, error);
    const auto written = fs::last_write_time(absolute, error).time_since_epoch().count();
    // A missing file gives its path and two dashes, so its appearing later changes the identity.
    return absolute.string() + '\n' + (error ? "-" : std::to_string(size)) + '\n' +
           (error ? "-" : std::to_string(written));
}

std::string_view RecordProblemText(RecordProblem problem) {
    switch (problem) {
    case RecordProblem::None:
        break;
    case RecordProblem::Folder:
        return "it is a folder";
    case RecordProblem::NotRegularFile:
        return "it is not a regular file";
    case RecordProblem::Unreadable:
        return "it cannot be opened";
    case RecordProblem::NotARecord:
        return "it holds no record of the palettes";
    }
    return {};
}

PaletteRecordRead ReadPaletteRecord(const std::string& programFolder) {
    const std::string path = InFolder(programFolder, kPaletteStampName);
    std::error_code error;
    // Looks at the entry itself without following a link, so a link is refused as no regular file
    // even if it leads to one; a missing entry is no problem and returns early.
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found)
        return {};
    if (fs::is_directory(status))
        return {{}, RecordProblem::Folder};
    if (!fs::is_regular_file(status))
        return {{}, RecordProblem::NotRegularFile};
    std::optional<std::string> text = ReadWholeFile(path, kLongestRecord);
    if (!text)
        return {{}, RecordProblem::Unreadable};
    std::optional<PaletteRecord> record = ParseRecord(*text);
    if (!record)
        return {{}, RecordProblem::NotARecord};
    return {std::move(*record), RecordProblem::None};
}

bool WritePaletteRecord(const std::string& programFolder, const PaletteRecord& record) {
    std::string text;
    for (const auto& [bitmap, source] : record)
        text += RecordLine(bitmap, source);
    return ReplaceGeneratedFile(InFolder(programFolder, kPaletteStampName), text, WriteSync::Never);
}

// Compares the entries digest only, while PalettesToRender compares the whole source, so a palette
// whose shared digest changed still passes here. The look must be the one the record was made
// with.
bool PaletteShowsTable(const PaletteRecord& record, const ColorTable& table, int palette,
                       int paletteCount, std::string_view look) {
    auto found = record.find(PaletteBitmapName(palette, paletteCount));
    return found != record.end() &&
           found->second.entries == PaletteEntriesDigest(table, palette, paletteCount, look);
}

} // namespace orvanel
