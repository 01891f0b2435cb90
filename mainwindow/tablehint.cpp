/*
 * Chooses the one hint shown for the palettes and the table, by a fixed priority. MakeTableHint
 * returns at the first condition that holds: an unreadable record, palettes from another table,
 * palettes in the other look, then colours not read or read differently. A later condition thus
 * stays unsaid until the earlier ones are gone, and only the hints about colours carry a detail.
 */
#include "tablehint.h"

#include "settings/settings.h"

namespace orvanel {

namespace {

// Both wordings must begin with a space, as none is put after the number.
std::string Counted(int count, const char* one, const char* many) {
    return std::to_string(count) + (count == 1 ? one : many);
}

// The look passed in is the one shown now, so the text names the opposite one as the look the
// palettes have.
TableHint OtherLookHint(PaletteLook look) {
    if (look == PaletteLook::Scene37)
        return {"The palettes show the plain look: press Update to render them as in a 3.7 "
                "scene.",
                {}};
    return {"The palettes show the look of a 3.7 scene: press Update to render them plain.", {}};
}

} // namespace

TableHint MakeTableHint(PaletteState palettes, PaletteLook look, const UnreadColors& unread,
                        const std::string& recordPath, RecordProblem recordProblem) {
    if (recordProblem != RecordProblem::None) {
        // Update renames its record over anything but a folder.
        const std::string mend = recordProblem == RecordProblem::Folder
                                     ? "remove it, then press Update."
                                     : "press Update to render the palettes again.";
        return {"The palettes' record " + recordPath + " cannot be read, " +
                    std::string(RecordProblemText(recordProblem)) + ": " + mend,
                {}};
    }
    if (palettes == PaletteState::OtherTable)
        return {kStalePalettesHint, {}};
    if (palettes == PaletteState::OtherLook)
        return OtherLookHint(look);
    const std::string detail = std::string("Or set AllColorForms=1 in ") + kIniFileName + ".";
    // Without a count the two numbers below are not consulted, and the hint names no figure.
    if (!unread.counted)
        return {"Too many names to count the colours in other forms: right-click and choose Read "
                "Every Colour Form.",
                detail};
    std::string said;
    if (unread.missed > 0)
        said = Counted(unread.missed, " colour in another form was not read",
                       " colours in other forms were not read");
    // With missed at 1 and different at 3 the text becomes "1 colour in another form was not read
    // and 3 colours were read differently".
    if (unread.different > 0)
        said += (said.empty() ? "" : " and ") + Counted(unread.different,
                                                        " colour was read differently",
                                                        " colours were read differently");
    if (said.empty())
        return {};
    return {said + ": right-click and choose Read Every Colour Form.", detail};
}

} // namespace orvanel
