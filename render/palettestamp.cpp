#include "palettestamp.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "base/filewrite.h"
#include "base/paths.h"
#include "base/readfile.h"

namespace orvanel {

namespace {

// The table's bytes in one text, each field with its length before it, so that no two tables
// give the same text.
class TableBytes {
public:
    void AddField(std::string_view bytes) {
        text_ += std::to_string(bytes.size());
        text_ += ':';
        text_ += bytes;
    }
    // The standard library's hash of the text in hex: another table gives another one but by a
    // chance too small to matter.
    std::string HexDigest() const {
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

std::string StampLine(const std::string& digest) { return digest + "\r\n"; }

} // namespace

std::string PaletteDigest(const ColorTable& table, std::string_view look) {
    TableBytes bytes;
    bytes.AddField(look);
    bytes.AddField(std::to_string(table.ColorCount));
    for (int i = 1; i <= table.ColorCount; ++i) {
        bytes.AddField(table.ColorName[i]);
        bytes.AddField(table.ColorRed[i]);
        bytes.AddField(table.ColorGreen[i]);
        bytes.AddField(table.ColorBlue[i]);
    }
    return bytes.HexDigest();
}

bool WritePaletteStamp(const std::string& programFolder, const std::string& digest) {
    return ReplaceGeneratedFile(InFolder(programFolder, kPaletteStampName), StampLine(digest));
}

void RemovePaletteStamp(const std::string& programFolder) {
    std::error_code error;
    std::filesystem::remove(InFolder(programFolder, kPaletteStampName), error);
}

bool PalettesShowTable(const std::string& programFolder, const ColorTable& table,
                       std::string_view look) {
    constexpr std::size_t kStampSize = 64;
    std::optional<std::string> stamp =
        ReadWholeFile(InFolder(programFolder, kPaletteStampName), kStampSize);
    return stamp && *stamp == StampLine(PaletteDigest(table, look));
}

} // namespace orvanel
