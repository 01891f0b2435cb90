#pragma once

#include <future>

#include "settings/settings.h"
#include "table/colorloader.h"

namespace orvanel {

// Loads the colour file as the settings ask: every colour form with AllColorForms, its
// declaration lines otherwise.
[[nodiscard]] LoadResult LoadColorFile(ColorTable& table, const SettingsValues& settings,
                                       LoadFailure* failure);

// The colours of the colour file in forms the load left unread, 0 when every form is read,
// counted on a thread of its own: begun as the load completes and taken whenever it is done, so
// reading the file a second time costs the start-up and its paint nothing.
[[nodiscard]] std::future<int> CountUnreadColorForms(const SettingsValues& settings);

} // namespace orvanel
