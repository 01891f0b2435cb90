/*
 * Reads GIMP palettes from a text or a file, and writes the colour table as one. Both ways of
 * reading cut the input into lines and hand them to one GimpPaletteReader, which checks the first
 * line and then keeps a record for every line that is not blank, header or comment. A bad colour
 * line does not end the reading: its record carries the problem and the line number. The file
 * reader adds limits on bytes and lines, and stops as soon as one is passed.
 */
#include "gimppalette.h"

#include "base/readfile.h"
#include "base/textencoding.h"
#include "base/textlines.h"
#include "base/trim.h"
#include "palettelook.h"

namespace orvanel {

namespace {

// Reading compares the whole trimmed first line with this, and GimpPaletteText writes it, so the
// two stay in step.
constexpr std::string_view kFirstLine = "GIMP Palette";

// Every blank but a line end.
constexpr std::string_view kBlanks = " \t\v\f";

bool IsBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }

std::string_view TrimBlanks(std::string_view text) { return Trim(text, kBlanks); }

// Expects trimmed text. These lines are passed over anywhere in the file, not just at its top; a
// colour line starts with a digit or a minus, so none is lost here.
bool IsHeaderOrComment(std::string_view text) {
    return text.empty() || text.front() == '#' || text.starts_with("Name:") ||
           text.starts_with("Columns:");
}

// The next value of a colour line, from pos on; what it is when it is no value 0..255.
PaletteLineProblem TakeValue(std::string_view text, std::size_t& pos, int& value) {
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    bool negative = pos < text.size() && text[pos] == '-';
    std::size_t start = negative ? pos + 1 : pos;
    std::size_t end = start;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    // No digits, or digits running into something else as in "12a". pos is left where the blanks
    // ended.
    if (end == start || (end < text.size() && !IsBlank(text[end])))
        return PaletteLineProblem::Malformed;
    // Moved on before the range is checked, so that after a value out of range the next one can
    // still be read.
    pos = end;
    std::string_view digits = text.substr(start, end - start);
    // Leading zeros would otherwise count as length: "0012" is 12, and "000" keeps its last zero.
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    int number = 0;
    // Four digits are enough to tell that a value is too large, and they cannot overflow an int:
    // "99999" gives 9999 and is refused by its length below.
    for (char c : digits.substr(0, 4))
        number = number * 10 + (c - '0');
    // "-0" passes as 0, while "-5" is below the range.
    if (negative && number != 0)
        return PaletteLineProblem::ValueBelow0;
    if (digits.size() > 3 || number > 255)
        return PaletteLineProblem::ValueAbove255;
    value = number;
    return PaletteLineProblem::None;
}

PaletteLine ReadColorLine(std::string_view text, int number) {
    PaletteLine line;
    line.number = number;
    if (text.size() > kLongestPaletteLine) {
        line.problem = PaletteLineProblem::TooLong;
        return line;
    }
    std::size_t pos = 0;
    for (int* value : {&line.red, &line.green, &line.blue}) {
        // Of several values out of range the first one's problem stays: "300 -5 0" is reported as
        // ValueAbove255.
        PaletteLineProblem problem = TakeValue(text, pos, *value);
        // A malformed value outweighs one out of range: the line is no colour at all.
        if (problem == PaletteLineProblem::Malformed || line.problem == PaletteLineProblem::None)
            line.problem = problem;
        if (problem == PaletteLineProblem::Malformed)
            return line;
    }
    // Whatever follows the third value is the name, blanks inside it included; it may be empty.
    line.name = std::string(TrimBlanks(text.substr(pos)));
    return line;
}

// The palette's index value of a component, and whether it had to be brought into 0..255.
int ClampedIndex(const std::string& component, int& clamped) {
    if (ShownChannelIsClamped(component))
        ++clamped;
    return ShownChannel(component, PaletteLook::Plain);
}

} // namespace

bool GimpPaletteReader::TakeLine(std::string_view line) {
    // Counts skipped lines too, so that a record's number is the line's place in the file.
    ++number_;
    if (number_ == 1) {
        isPalette_ = TrimBlanks(WithoutByteOrderMark(line)) == kFirstLine;
        // False for a wrong first line tells the caller to stop reading.
        return isPalette_;
    }
    std::string_view text = TrimBlanks(line);
    if (!IsHeaderOrComment(text))
        lines_.push_back(ReadColorLine(text, number_));
    return true;
}

std::optional<std::vector<PaletteLine>> ReadGimpPalette(std::string_view text) {
    GimpPaletteReader reader;
    LineSplitter splitter;
    auto take = [&reader](std::string_view line) { return reader.TakeLine(line); };
    if (!splitter.Feed(text, take) || !splitter.Finish(take) || !reader.IsPalette())
        return std::nullopt;
    return reader.Lines();
}

PaletteFile ReadGimpPaletteFile(const std::string& path) {
    GimpPaletteReader reader;
    LineSplitter splitter;
    bool tooLarge = false;
    std::size_t lines = 0;
    auto take = [&](std::string_view line) {
        // The line that passes the limit is not given to the reader; exactly kMostPaletteLines
        // lines are still accepted.
        tooLarge = ++lines > kMostPaletteLines;
        return !tooLarge && reader.TakeLine(line);
    };
    std::size_t bytes = 0;
    ReadResult result = ReadInPieces(path, [&](std::string_view piece) {
        bytes += piece.size();
        // Checked before the piece is split, so the piece that passes the limit is never parsed.
        // The take above may set tooLarge again during Feed.
        tooLarge = bytes > kLargestPaletteFile;
        return !tooLarge && splitter.Feed(piece, take);
    });
    if (result == ReadResult::Failed)
        return {PaletteFileProblem::CannotRead, {}};
    // A read that was stopped early has no last line worth handing over. Finish can still pass the
    // line limit, so tooLarge is looked at after it.
    if (result == ReadResult::Completed)
        (void)splitter.Finish(take);
    if (tooLarge)
        return {PaletteFileProblem::TooLarge, {}};
    if (!reader.IsPalette())
        return {PaletteFileProblem::NotPalette, {}};
    return {PaletteFileProblem::None, reader.Lines()};
}

std::string GimpPaletteText(const ColorTable& table, std::string_view name) {
    std::string colors;
    int clamped = 0;
    int seeThrough = 0;
    for (int i = 1; i <= table.ColorCount; ++i) {
        // Counts entries, whereas clamped counts single components: one entry with two of them out
        // of range adds two.
        seeThrough += IsSeeThrough(table, i) ? 1 : 0;
        int red = ClampedIndex(table.ColorRed[i], clamped);
        int green = ClampedIndex(table.ColorGreen[i], clamped);
        int blue = ClampedIndex(table.ColorBlue[i], clamped);
        colors += std::to_string(red) + ' ' + std::to_string(green) + ' ' + std::to_string(blue) +
                  '\t' + AsUtf8(table.ColorName[i]) + '\n';
    }
    // The colours are gathered first because the comment lines above them need the final counts. A
    // table without entries gives the header alone.
    std::string text = std::string(kFirstLine) + "\nName: " + AsUtf8(name) +
                       "\nColumns: " + std::to_string(kPaletteColumns) + "\n#\n";
    if (clamped > 0)
        text += "# " + std::to_string(clamped) + " values were clamped to 0..255\n";
    if (seeThrough > 0)
        text += "# " + std::to_string(seeThrough) +
                (seeThrough == 1 ? " color lost its" : " colors lost their") +
                " filter and transmit, which a palette cannot hold\n";
    return text + colors;
}

} // namespace orvanel
