#pragma once

#include <QMenu>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "base/platform.h"
#include "settings/settings.h"
#include "settings/switches.h"
#include "table/colortable.h"

namespace orvanel {

// What each section of the colour menu is built from.
struct ColorMenuContext {
    const ColorTable& table;
    // The colour under the pointer, or the selection; no value when there is none.
    std::optional<int> entry;
    const SettingsValues& settings;
};

// Adds its items to the menu. Sections are built in order with a separator between them; one
// that adds nothing leaves no trace.
using ColorMenuSection = std::function<void(QMenu& menu, const ColorMenuContext& context)>;

// Builds the colour menu from its sections.
void BuildColorMenu(QMenu& menu, const ColorMenuContext& context,
                    const std::vector<ColorMenuSection>& sections);

// Every form the colour can be copied in, each item putting its text on the clipboard once; no
// item copies anything while there is no colour.
void AddCopySection(QMenu& menu, const ColorMenuContext& context);

// A checkable item that turns a settings key on and off.
struct ColorMenuSwitch {
    QString label;
    SettingSwitch key;
    // Whether what the window shows follows the key's on value.
    std::function<bool()> isOn;
    // Runs once the settings file holds the new value.
    std::function<void(bool on)> apply;
};

// The switches as checked items. A settings file that does not take a change says so ("Cannot
// Write to " + its path + ".") and nothing is applied.
[[nodiscard]] ColorMenuSection SwitchSection(std::vector<ColorMenuSwitch> switches,
                                             Platform& platform);

} // namespace orvanel
