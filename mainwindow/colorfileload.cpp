#include "colorfileload.h"

#include "table/colorforms.h"

namespace orvanel {

LoadResult LoadColorFile(ColorTable& table, const SettingsValues& settings, LoadFailure* failure) {
    if (settings.AllColorForms)
        return LoadAllColorForms(table, settings.ColorIncPath, failure);
    return LoadColorTable(table, settings.ColorIncPath, failure);
}

int UnreadColorForms(const SettingsValues& settings) {
    return settings.AllColorForms ? 0 : ColorsInOtherFormsOfFile(settings.ColorIncPath);
}

} // namespace orvanel
