// Any bytes as a settings file: reading never fails, and writing a value keeps the rest.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/profilefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvanel;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"POVExe", "PovColorInc", "LastPalette"})
        (void)ProfileValue(text, "ORVANEL", key);
    std::string written = WithProfileValue(text, "ORVANEL", "LastPalette", "7");
    if (ProfileValue(written, "ORVANEL", "LastPalette") != std::optional<std::string>("7"))
        __builtin_trap();
    // Only the key's line changes: what stood before the section is kept byte for byte.
    std::size_t section = text.find('[');
    std::string_view head = text.substr(0, section == std::string_view::npos ? 0 : section);
    if (std::string_view(written).substr(0, head.size()) != head)
        __builtin_trap();
    return 0;
}
