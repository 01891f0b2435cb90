#include "tablehint.h"

#include "settings/settings.h"

namespace orvanel {

std::string TableHintText(bool stalePalettes, int unreadColors, const std::string& recordPath,
                          RecordProblem recordProblem) {
    if (recordProblem != RecordProblem::None) {
        // Update renames its record over anything but a folder.
        const std::string mend = recordProblem == RecordProblem::Folder
                                     ? "remove it, then press Update."
                                     : "press Update to render the palettes again.";
        return "The palettes' record " + recordPath + " cannot be read, " +
               std::string(RecordProblemText(recordProblem)) + ": " + mend;
    }
    if (stalePalettes)
        return kStalePalettesHint;
    if (unreadColors <= 0)
        return {};
    const std::string count = std::to_string(unreadColors);
    const std::string colours =
        unreadColors == 1 ? " colour in another form was" : " colours in other forms were";
    return count + colours + " not read: set AllColorForms=1 in " + kIniFileName + " to read them.";
}

} // namespace orvanel
