/*
 * Keeps the built-in colours as a constant list and copies them, in list order, into the first
 * entries of a colour table through StoreEntry.
 */
#include "builtins.h"

namespace orvanel {

namespace {

struct BuiltIn {
    const char* name;
    const char* red;
    const char* green;
    const char* blue;
};

// The position in this list decides the entry number, so reordering rows renumbers the entries. A
// row too many does not compile, but a row too few would leave null pointers for StoreEntry.
constexpr BuiltIn kBuiltIns[kBuiltInCount] = {
    {"Red", "1", "0", "0"},          {"Green", "0", "1", "0"},
    {"Blue", "0", "0", "1"},         {"Yellow", "1", "1", "0"},
    {"Cyan", "0", "1", "1"},         {"Magenta", "1", "0", "1"},
    {"Clear", "1", "1", "1"},        {"White", "1", "1", "1"},
    {"Black", "0", "0", "0"},        {"Gray05", "0.05", "0.05", "0.05"},
    {"Gray10", "0.1", "0.1", "0.1"}, {"Gray15", "0.15", "0.15", "0.15"},
    {"Gray20", "0.2", "0.2", "0.2"}, {"Gray25", "0.25", "0.25", "0.25"},
    {"Gray30", "0.3", "0.3", "0.3"}, {"Gray35", "0.35", "0.35", "0.35"},
    {"Gray40", "0.4", "0.4", "0.4"}, {"Gray45", "0.45", "0.45", "0.45"},
    {"Gray50", "0.5", "0.5", "0.5"}, {"Gray55", "0.55", "0.55", "0.55"},
    {"Gray60", "0.6", "0.6", "0.6"}, {"Gray65", "0.65", "0.65", "0.65"},
    {"Gray70", "0.7", "0.7", "0.7"}, {"Gray75", "0.75", "0.75", "0.75"},
    {"Gray80", "0.8", "0.8", "0.8"}, {"Gray85", "0.85", "0.85", "0.85"},
    {"Gray90", "0.9", "0.9", "0.9"}, {"Gray95", "0.95", "0.95", "0.95"},
};

} // namespace

void StoreBuiltInEntries(ColorTable& table) {
    for (int i = 1; i <= kBuiltInCount; ++i) {
        // Table entries count from 1 and the list from 0: entry 1 is "Red", at index 0.
        const BuiltIn& entry = kBuiltIns[i - 1];
        StoreEntry(table, i, entry.name, entry.red, entry.green, entry.blue);
    }
}

} // namespace orvanel
