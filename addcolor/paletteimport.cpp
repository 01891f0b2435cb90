/*
 * Turns the lines of a GIMP palette into colour declarations and appends them to the colour file.
 * The lines are first planned against a private copy of the table, where a line becomes either an
 * added colour or a skipped one with its reason. The real table is changed last, after the file
 * has been written, so a failed write leaves it as it was. The plan and the outcome of the write
 * then go into one message.
 */
#include "paletteimport.h"

#include <memory>

#include "base/busyguard.h"
#include "base/failuremessage.h"
#include "importsummary.h"
#include "nameidentifier.h"
#include "newcolor.h"
#include "table/builtins.h"
#include "table/colorloader.h"

namespace orvanel {

namespace {

// GIMP's name for a colour that was given none.
constexpr std::string_view kUntitled = "Untitled";

// No value means the line was read well and the name checks may go on. The return after the switch
// answers a value outside the listed ones as malformed.
std::optional<SkipReason> LineProblem(PaletteLineProblem problem) {
    switch (problem) {
    case PaletteLineProblem::None:
        return std::nullopt;
    case PaletteLineProblem::Malformed:
        return SkipReason::Malformed;
    case PaletteLineProblem::ValueAbove255:
        return SkipReason::ValueAbove255;
    case PaletteLineProblem::ValueBelow0:
        return SkipReason::ValueBelow0;
    case PaletteLineProblem::TooLong:
        return SkipReason::LineTooLong;
    }
    return SkipReason::Malformed;
}

// Three of the naming problems share one reason, so the summary cannot tell an empty identifier
// from one of several words.
std::optional<SkipReason> NameRefusal(NameProblem problem) {
    switch (problem) {
    case NameProblem::None:
        return std::nullopt;
    case NameProblem::Empty:
    case NameProblem::NotOneWord:
    case NameProblem::NotIdentifier:
        return SkipReason::NotValidName;
    case NameProblem::SceneWord:
        return SkipReason::SceneWord;
    case NameProblem::TooLong:
        return SkipReason::TooLong;
    case NameProblem::AlreadyDefined:
        return SkipReason::AlreadyDefined;
    }
    return SkipReason::NotValidName;
}

// The count is raised first and then used as the position, as entries are numbered from 1: with
// 300 entries the new one becomes 301. The caller must have made sure there is room.
void Store(ColorTable& table, const Declaration& color) {
    StoreEntry(table, ++table.ColorCount, color.name, color.red, color.green, color.blue);
}

// Plans on a table of its own, so that each colour is checked against those added before it.
class Planner {
public:
    // The copy and the index start from the same table and must grow together. The declarations
    // are held by reference, so they must outlive the planner.
    Planner(const ColorTable& table, const OtherDeclarations& declarations)
        : working_(std::make_unique<ColorTable>(table)), index_(table),
          declarations_(declarations) {}

    // The first check that fails gives the reason, so the order decides what the user is told. A
    // line that could not be read is refused before its name or values are used.
    void Take(const PaletteLine& line) {
        if (std::optional<SkipReason> problem = LineProblem(line.problem))
            return Skip(line, {}, *problem);
        if (line.name.empty() || line.name == kUntitled)
            return Skip(line, {}, SkipReason::NoName);
        std::string name = IdentifierFromName(line.name);
        if (std::optional<SkipReason> refusal =
                NameRefusal(CheckNewName(index_, name, declarations_)))
            return Skip(line, name, *refusal);
        // Checked last, so a colour with a bad name is reported for its name even when the table
        // is full. It also keeps the raised count in Store within kCapacity.
        if (working_->ColorCount >= kCapacity)
            return Skip(line, name, SkipReason::TableFull);
        Add(line, std::move(name));
    }

    // Moves the plan out, so it is to be called once, after the last Take.
    ImportPlan Plan() { return std::move(plan_); }

private:
    void Skip(const PaletteLine& line, const std::string& name, SkipReason reason) {
        // The identifier is left empty when it equals the palette's name, or when the line was
        // refused before one was made.
        plan_.skipped.push_back({line.number, line.name, name == line.name ? "" : name, reason});
    }

    void Add(const PaletteLine& line, std::string name) {
        ImportedColor color;
        color.line = line.number;
        color.paletteName = line.name;
        // Looked up before the colour itself is indexed, or it would be found as its own twin. The
        // twin may be a colour added from an earlier line of the same palette.
        std::optional<int> twin = index_.FirstWithIndexValues({line.red, line.green, line.blue});
        if (twin)
            color.twin = working_->ColorName[*twin];
        // Values 0..255 as digits always give a percent text.
        color.declared = {std::move(name), BoxPercentText(std::to_string(line.red)).value_or("0.0"),
                          BoxPercentText(std::to_string(line.green)).value_or("0.0"),
                          BoxPercentText(std::to_string(line.blue)).value_or("0.0")};
        // Storing raises ColorCount to the new entry's number, which the index then reads, so
        // these two steps cannot change places.
        Store(*working_, color.declared);
        index_.Add(*working_, working_->ColorCount);
        plan_.added.push_back(std::move(color));
    }

    std::unique_ptr<ColorTable> working_;
    TableIndex index_;
    const OtherDeclarations& declarations_;
    ImportPlan plan_;
};

std::string FileProblemMessage(PaletteFileProblem problem, const std::string& path) {
    switch (problem) {
    case PaletteFileProblem::CannotRead:
        return CannotReadMessage(path);
    case PaletteFileProblem::TooLarge:
        // The shift by 20 divides a size in bytes by 1,048,576, dropping any remainder: 3,145,728
        // would be told as 3 MB.
        return path + " is too large to import: a palette may have at most " +
               std::to_string(kMostPaletteLines) + " lines and " +
               std::to_string(kLargestPaletteFile >> 20) + " MB.";
    case PaletteFileProblem::NotPalette:
    case PaletteFileProblem::None:
        break;
    }
    return path + " is not a GIMP palette.";
}

// What the colour file declares as it stands now, its colour lines' names among them: another
// program may have changed it since the table was read, while the file dialog was open.
OtherDeclarations DeclaredNow(const std::string& colorIncPath,
                              const std::vector<PaletteLine>& lines,
                              const std::vector<std::string>& library) {
    std::vector<std::string> names;
    names.reserve(lines.size());
    // Names are made for all lines, even those the planner will skip later.
    for (const PaletteLine& line : lines)
        names.push_back(IdentifierFromName(line.name));
    OtherDeclarations declared = DeclarationsForNewNames(colorIncPath, names, library);
    auto now = std::make_unique<ColorTable>();
    // If the colour file cannot be loaded in full, the declarations found so far are used without
    // its colour names.
    if (LoadColorTable(*now, colorIncPath) != LoadResult::Completed)
        return declared;
    // The entries up to kBuiltInCount are passed over, so the loop starts at the one after them.
    for (int i = kBuiltInCount + 1; i <= now->ColorCount; ++i)
        declared.names.insert(now->ColorName[i]);
    return declared;
}

} // namespace

ImportPlan PlanPaletteImport(const ColorTable& table, const OtherDeclarations& declarations,
                             const std::vector<PaletteLine>& lines) {
    Planner planner(table, declarations);
    // File order matters: of two lines that end in the same name the earlier one wins, and the
    // earlier lines take the last free places.
    for (const PaletteLine& line : lines)
        planner.Take(line);
    return planner.Plan();
}

bool ImportPalette(const CommitHost& host, const std::string& palettePath,
                   const AppendCalls& append) {
    BusyGuard busy(host.showBusy);
    PaletteFile palette = ReadGimpPaletteFile(palettePath);
    if (palette.problem != PaletteFileProblem::None) {
        busy.Restore();
        host.platform.ShowMessage({FileProblemMessage(palette.problem, palettePath)});
        return false;
    }
    // The temporary that DeclaredNow returns lives until this whole statement ends, which is long
    // enough for the planner's reference to it.
    ImportPlan plan = PlanPaletteImport(
        host.table, DeclaredNow(host.colorIncPath, palette.lines, host.LibraryFolders()),
        palette.lines);
    // Stays empty when there was nothing to write, which sets that case apart from a failed write.
    // An empty optional equals no result, so the function then returns false.
    std::optional<AppendResult> written;
    if (!plan.added.empty()) {
        std::vector<Declaration> colors;
        for (const ImportedColor& color : plan.added)
            colors.push_back(color.declared);
        written = AppendDeclarations(host.colorIncPath, colors, append);
        if (written == AppendResult::Written) {
            // Stored in the plan's order, so the entries get the same numbers as in the planner's
            // copy.
            for (const Declaration& color : colors)
                Store(host.table, color);
        }
    }
    // Restored before the message opens, so the busy state does not last while the user reads it.
    busy.Restore();
    host.platform.ShowMessage({ImportSummary(plan, written, host.colorIncPath)});
    return written == AppendResult::Written;
}

} // namespace orvanel
