#include "colorfileload.h"

#include "scene/colorforms.h"

namespace orvanel {

LoadResult LoadColorFile(ColorTable& table, const SettingsValues& settings, LoadFailure* failure) {
    if (settings.AllColorForms)
        return LoadAllColorForms(table, settings.ColorIncPath, failure);
    return LoadColorTable(table, settings.ColorIncPath, failure);
}

std::future<int> CountUnreadColorForms(const SettingsValues& settings) {
    if (settings.AllColorForms) {
        std::promise<int> none;
        none.set_value(0);
        return none.get_future();
    }
    return std::async(std::launch::async,
                      [path = settings.ColorIncPath] { return ColorsInOtherFormsOfFile(path); });
}

} // namespace orvanel
