#include "copyforms.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "colour/hsv.h"
#include "colour/seethrough.h"
#include "copytext.h"
#include "table/conversions.h"
#include "table/numbertext.h"

namespace orvanel {

namespace {

constexpr const char* kAsTheSwatchShows = "as the swatch shows it in a POV-Ray 3.7 scene";
// The note of the forms that have no room for a colour's filter and transmit.
constexpr const char* kDropsSeeThrough = "without filter and transmit";

void AddCopyForms(std::vector<CopyItem>& forms, const ColorTable& table, int entry) {
    const std::string& name = table.ColorName[entry];
    const bool seeThrough = IsSeeThrough(table, entry);
    struct Kind {
        const char* label;
        CopyForm form;
        bool declare;
    };
    static constexpr Kind kKinds[] = {
        {"Name", CopyForm::Name, false},       {"Name, Declared", CopyForm::Name, true},
        {"Index", CopyForm::Index, false},     {"Index, Declared", CopyForm::Index, true},
        {"Percent", CopyForm::Percent, false}, {"Percent, Declared", CopyForm::Percent, true},
    };
    for (const Kind& kind : kKinds) {
        forms.push_back({kind.label, MakeCopyText(table, name, kind.form, kind.declare).text,
                         kind.form == CopyForm::Index && seeThrough ? kDropsSeeThrough : ""});
    }
}

// "#RRGGBB" from the index values at the nearest end of 0..255, noted when one was moved there
// or was no number.
CopyItem HexForm(const ColorTable& table, int entry) {
    bool moved = false;
    std::string text = "#";
    for (const std::string* component :
         {&table.ColorRed[entry], &table.ColorGreen[entry], &table.ColorBlue[entry]}) {
        moved = moved || ShownChannelIsClamped(*component);
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", ShownChannel(*component, PaletteLook::Plain));
        text.append(digits, 2);
    }
    std::string note = IsSeeThrough(table, entry) ? kDropsSeeThrough : "";
    if (moved)
        note += note.empty() ? "clamped to 0..255" : ", clamped to 0..255";
    return {"Hex", text, note};
}

// Fixed decimals with trailing zeros dropped, one kept.
std::string Decimals(double number, int decimals) {
    char digits[64];
    auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed, decimals);
    std::string text(digits, error == std::errc{} ? end : digits);
    while (text.size() > 1 && text.back() == '0' && text[text.size() - 2] != '.')
        text.pop_back();
    return text == "-0.0" ? "0.0" : text;
}

// "CHSV2RGB(<h, s, v>)", the stock colour file's macro, with digits enough that the scene gets
// the entry's own components back; none where a component is no number or the macro could not
// give the colour (a largest component below 0, say).
std::optional<CopyItem> HsvForm(const ColorTable& table, int entry) {
    std::array<double, 3> rgb{};
    const std::string* components[] = {&table.ColorRed[entry], &table.ColorGreen[entry],
                                       &table.ColorBlue[entry]};
    for (std::size_t i = 0; i < 3; ++i) {
        std::optional<double> number = ParseNumber(*components[i]);
        if (!number)
            return std::nullopt;
        rgb[i] = *number;
    }
    const Hsv hsv = HsvOf(rgb);
    const std::array<double, 3> back = RgbOf(hsv);
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(back[i] - rgb[i]) > 1e-9)
            return std::nullopt;
    }
    const std::string text = "CHSV2RGB(<" + Decimals(hsv.hue, 6) + ", " +
                             Decimals(hsv.saturation, 8) + ", " + Decimals(hsv.value, 8) + ">)";
    std::string note = "with colors.inc included";
    if (IsSeeThrough(table, entry))
        note.append(", ").append(kDropsSeeThrough);
    return CopyItem{"CHSV2RGB", text, note};
}

} // namespace

std::vector<CopyItem> CopyItems(const ColorTable& table, int entry, PaletteLook look) {
    std::vector<CopyItem> forms;
    const std::string& name = table.ColorName[entry];
    AddCopyForms(forms, table, entry);
    std::string vector = "<" + table.ColorRed[entry] + ", " + table.ColorGreen[entry] + ", " +
                         table.ColorBlue[entry];
    // A colour with filter or transmit keeps both.
    const std::string kind = IsSeeThrough(table, entry) ? "ft" : "";
    if (IsSeeThrough(table, entry)) {
        auto [filter, transmit] = SeeThroughComponents(table, entry);
        vector += ", " + filter + ", " + transmit;
    }
    vector += ">";
    const std::string rgb = "rgb" + kind + " " + vector;
    const std::string srgb = "srgb" + kind + " " + vector;
    // In the plain look the swatch shows the numbers as srgb reads them; in the 3.7 look it
    // shows what a 3.7 scene makes of rgb.
    bool scene37 = look == PaletteLook::Scene37;
    forms.push_back({"rgb" + kind, rgb, scene37 ? kAsTheSwatchShows : ""});
    forms.push_back({"srgb" + kind, srgb, scene37 ? "" : kAsTheSwatchShows});
    forms.push_back({"srgb" + kind + ", Declared", "#declare " + name + " = " + srgb + ";", {}});
    forms.push_back(HexForm(table, entry));
    if (std::optional<CopyItem> hsv = HsvForm(table, entry))
        forms.push_back(std::move(*hsv));
    return forms;
}

std::string Scene37Line(const ColorTable& table, int entry) {
    auto channel = [](const std::string& component) {
        return std::to_string(ShownChannel(component, PaletteLook::Scene37));
    };
    if (IsSeeThrough(table, entry)) {
        // What shows depends on what lies behind: the checker's two squares.
        const CheckerSwatch shown = ShownOverChecker(table, entry, PaletteLook::Scene37);
        auto pixel = [](SwatchRgb rgb) {
            return std::to_string(rgb.red) + ", " + std::to_string(rgb.green) + ", " +
                   std::to_string(rgb.blue);
        };
        return "in a POV-Ray 3.7 scene, over the checker: " + pixel(shown.overLight) + " and " +
               pixel(shown.overDark);
    }
    return "in a POV-Ray 3.7 scene: " + channel(table.ColorRed[entry]) + ", " +
           channel(table.ColorGreen[entry]) + ", " + channel(table.ColorBlue[entry]);
}

} // namespace orvanel
