#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "table/colortable.h"

namespace orvanel {

// Beside the palette bitmaps: what each of them was rendered from.
inline constexpr const char* kPaletteStampName = "OrvanelPalettes.stamp";

// What one palette's bitmap was rendered from, as two digests: its own entries in the look they
// were drawn in, and what every palette of a render shares (the scene, the header's own lines,
// the renderer, the colour file's other declarations).
struct PaletteSource {
    std::string entries;
    std::string shared;
    bool operator==(const PaletteSource&) const = default;
};

// The record, by bitmap name.
using PaletteRecord = std::map<std::string, PaletteSource, std::less<>>;

// Why a record that stands at its name cannot be read.
enum class RecordProblem { None, Folder, NotRegularFile, Unreadable, NotARecord };
// The reason as the end of a sentence: "it is a folder".
[[nodiscard]] std::string_view RecordProblemText(RecordProblem problem);

struct PaletteRecordRead {
    PaletteRecord record;
    // None when it was read or when there is none.
    RecordProblem problem = RecordProblem::None;
};

// The bitmap name, the number of entries, each entry's name and components and how it goes
// into the scene, and the look: any change to one of them gives another digest. Written and read
// by the same program, it needs no stability beyond that.
[[nodiscard]] std::string PaletteEntriesDigest(const ColorTable& table, int palette,
                                               int paletteCount, std::string_view look);
// A digest of the fields in order; moving bytes from one field to the next gives another.
[[nodiscard]] std::string FieldsDigest(std::initializer_list<std::string_view> fields);
// What stands at the path (a renderer): its absolute path, its size and when it was last written.
[[nodiscard]] std::string FileIdentity(const std::string& path);

[[nodiscard]] PaletteRecordRead ReadPaletteRecord(const std::string& programFolder);
// Replaces the program folder's record; false when it cannot be written.
[[nodiscard]] bool WritePaletteRecord(const std::string& programFolder,
                                      const PaletteRecord& record);

// True when the record says the palette's bitmap shows these entries of the table in this look.
[[nodiscard]] bool PaletteShowsTable(const PaletteRecord& record, const ColorTable& table,
                                     int palette, int paletteCount, std::string_view look);

} // namespace orvanel
