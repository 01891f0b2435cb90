#include "palettestamp.h"

#include <nettle/sha2.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#include "base/filewrite.h"
#include "base/paths.h"
#include "base/readfile.h"

namespace orvanel {

namespace {

class Sha256 {
public:
    Sha256() { sha256_init(&context_); }

    // Each field goes in with its length first, so that no two tables give the same bytes.
    void AddField(std::string_view bytes) {
        const std::uint64_t size = bytes.size();
        std::uint8_t length[8];
        for (int i = 0; i < 8; ++i)
            length[i] = static_cast<std::uint8_t>(size >> (8 * i));
        sha256_update(&context_, sizeof length, length);
        sha256_update(&context_, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    }

    std::string HexDigest() {
        std::uint8_t digest[SHA256_DIGEST_SIZE];
        sha256_digest(&context_, sizeof digest, digest);
        constexpr char kHex[] = "0123456789abcdef";
        std::string text;
        for (std::uint8_t byte : digest) {
            text += kHex[byte >> 4];
            text += kHex[byte & 15];
        }
        return text;
    }

private:
    sha256_ctx context_;
};

std::string StampLine(const std::string& digest) { return digest + "\r\n"; }

} // namespace

std::string PaletteDigest(const ColorTable& table, std::string_view look) {
    Sha256 sha;
    sha.AddField(look);
    sha.AddField(std::to_string(table.ColorCount));
    for (int i = 1; i <= table.ColorCount; ++i) {
        sha.AddField(table.ColorName[i]);
        sha.AddField(table.ColorRed[i]);
        sha.AddField(table.ColorGreen[i]);
        sha.AddField(table.ColorBlue[i]);
    }
    return sha.HexDigest();
}

bool WritePaletteStamp(const std::string& programFolder, const std::string& digest) {
    return ReplaceFile(InFolder(programFolder, kPaletteStampName), StampLine(digest));
}

void RemovePaletteStamp(const std::string& programFolder) {
    std::error_code error;
    std::filesystem::remove(InFolder(programFolder, kPaletteStampName), error);
}

bool PalettesShowTable(const std::string& programFolder, const ColorTable& table,
                       std::string_view look) {
    constexpr std::size_t kStampSize = 2 * SHA256_DIGEST_SIZE + 2;
    std::optional<std::string> stamp =
        ReadWholeFile(InFolder(programFolder, kPaletteStampName), kStampSize);
    return stamp && *stamp == StampLine(PaletteDigest(table, look));
}

} // namespace orvanel
