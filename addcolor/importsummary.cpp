/*
 * Builds the text of the message that ends a palette import, from the plan and the result of the
 * write. ImportSummary puts the counts first, then the write's outcome and the skipped colours,
 * and adds the renamed colours and the twins only when the write succeeded. The helpers return an
 * empty string when they have nothing to tell, so the parts can simply be joined, each bringing
 * its own blank line before it. Length limits on lists and names keep the box small.
 */
#include "importsummary.h"

#include <algorithm>
#include <vector>

#include "commit.h"
#include "scene/otherdeclarations.h"

namespace orvanel {

namespace {

// Only a count of exactly 1 takes the singular, so 0 reads "0 colours added".
std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

// At most length entries, then how many more there were.
std::string Listed(const std::vector<std::string>& entries, std::string_view between,
                   std::size_t length) {
    // Ten names at a length of 8 give the first eight and then ", and 2 more" when the separator
    // is a comma.
    std::string text;
    std::size_t shown = std::min(entries.size(), length);
    for (std::size_t i = 0; i < shown; ++i)
        text += (i == 0 ? std::string() : std::string(between)) + entries[i];
    if (entries.size() > shown)
        text += std::string(between) + "and " + std::to_string(entries.size() - shown) + " more";
    return text;
}

// Reasons need a line each; names alone run on, so the box stays within a screen.
std::string LineEach(const char* heading, const std::vector<std::string>& entries) {
    return entries.empty()
               ? ""
               : "\r\r" + std::string(heading) + "\r" + Listed(entries, "\r", kSummaryListLength);
}
std::string RunOn(const char* heading, const std::vector<std::string>& entries) {
    return entries.empty()
               ? ""
               : "\r\r" + std::string(heading) + " " + Listed(entries, ", ", kSummaryRunOnLength);
}

// A name as the summary shows it: cut after kLongestShownName bytes, never inside a UTF-8
// character, so that the box stays within a screen however long the names are.
std::string Shown(std::string_view name) {
    if (name.size() <= kLongestShownName)
        return std::string(name);
    // name[cut] is the first byte to be left out. While it is a UTF-8 continuation byte
    // (10xxxxxx), the cut moves back to the start of that character: a two-byte letter at bytes 23
    // and 24 is dropped whole, leaving 23 bytes before the dots. The size test above keeps
    // name[cut] within the text.
    std::size_t cut = kLongestShownName;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(name.substr(0, cut)) + "...";
}

std::string SkippedLine(const SkippedColor& color) {
    std::string where = "line " + std::to_string(color.line);
    std::string reason = SkipReasonText(color.reason);
    if (color.name.empty())
        return where + ": " + reason;
    std::string named = color.identifier.empty() || color.identifier == color.name
                            ? Shown(color.name)
                            : Shown(color.name) + " as " + Shown(color.identifier);
    return named + " (" + where + "): " + reason;
}

std::string WriteOutcome(std::optional<AppendResult> written, const std::string& path) {
    if (!written)
        return {};
    // A damaged file may hold part of the lines, so only the other failures added nothing; the
    // table took none of them in either case.
    const bool nothingAdded =
        *written == AppendResult::FolderNotFound || *written == AppendResult::Failed;
    return (nothingAdded ? "\r\rNothing was added: " : "\r\r") + AppendOutcomeText(*written, path);
}

} // namespace

std::string SkipReasonText(SkipReason reason) {
    switch (reason) {
    case SkipReason::AlreadyDefined:
        return "already defined";
    case SkipReason::SceneWord:
        return "a word of the scene language";
    case SkipReason::NotValidName:
        return "not a valid name";
    case SkipReason::TooLong:
        return "longer than " + std::to_string(kLongestSceneIdentifier) + " characters";
    case SkipReason::NoName:
        return "no name";
    case SkipReason::ValueAbove255:
        return "a value above 255";
    case SkipReason::ValueBelow0:
        return "a value below 0";
    case SkipReason::Malformed:
        return "not a colour line";
    case SkipReason::LineTooLong:
        return "a line too long";
    case SkipReason::TableFull:
        return "table full";
    }
    // A value outside the enumerators reads the same as Malformed.
    return "not a colour line";
}

std::string ImportSummary(const ImportPlan& plan, std::optional<AppendResult> written,
                          const std::string& colorIncPath) {
    // An empty optional compares unequal to Written, so an import with nothing to write counts as
    // not added. The plan's colours count only after a successful write: three planned and two
    // skipped with a failed write read "0 colours added, 2 skipped".
    const bool added = written == AppendResult::Written;
    std::string text = Counted(added ? plan.added.size() : 0, "colour added", "colours added") +
                       ", " + std::to_string(plan.skipped.size()) + " skipped";
    text += WriteOutcome(written, colorIncPath);
    std::vector<std::string> skipped;
    for (const SkippedColor& color : plan.skipped)
        skipped.push_back(SkippedLine(color));
    text += LineEach("Skipped:", skipped);
    if (!added)
        return text;
    std::vector<std::string> renamed;
    std::vector<std::string> twins;
    // The full names are compared and only shortened for display, so two long names that look
    // alike once cut are still listed as renamed. A colour can stand in both lists.
    for (const ImportedColor& color : plan.added) {
        const std::string& name = color.declared.name;
        if (name != color.paletteName)
            renamed.push_back(Shown(color.paletteName) + " as " + Shown(name));
        if (!color.twin.empty())
            twins.push_back(Shown(name) + " (" + Shown(color.twin) + ")");
    }
    text += RunOn("Renamed:", renamed);
    text += RunOn("With the colour of an entry:", twins);
    return text;
}

} // namespace orvanel
