#include "colorfileload.h"

#include "render/includepath.h"

namespace orvanel {

LoadResult LoadColorFile(ColorTable& table, const SettingsValues& settings, LoadFailure* failure) {
    if (settings.AllColorForms)
        return LoadAllColorForms(table, settings.ColorIncPath, failure,
                                 RendererLibraryFolders(settings.PovExePath));
    return LoadColorTable(table, settings.ColorIncPath, failure);
}

std::future<UnreadColors> CountUnreadColorForms(const SettingsValues& settings) {
    if (settings.AllColorForms) {
        std::promise<UnreadColors> none;
        none.set_value({});
        return none.get_future();
    }
    return std::async(std::launch::async,
                      [path = settings.ColorIncPath, povExe = settings.PovExePath] {
                          return UnreadColorsOfFile(path, RendererLibraryFolders(povExe));
                      });
}

} // namespace orvanel
