#pragma once

#include <future>

#include "scene/colorforms.h"
#include "settings/settings.h"
#include "table/colorloader.h"

namespace orvanel {

// Loads the colour file as the settings ask: every colour form with AllColorForms, its
// declaration lines otherwise.
[[nodiscard]] LoadResult LoadColorFile(ColorTable& table, const SettingsValues& settings,
                                       LoadFailure* failure);

// The colours of the colour file the load left unread or read otherwise than the renderer does,
// none when every form is read, counted on a thread of its own: begun as the load completes and
// taken whenever it is done, so reading the file a second time costs the start-up and its paint
// nothing.
[[nodiscard]] std::future<UnreadColors> CountUnreadColorForms(const SettingsValues& settings);

} // namespace orvanel
