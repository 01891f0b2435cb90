// The settings file through Windows' own profile routines, with 8-bit texts in the system's code
// page.
#include "profilefile.h"

#include <windows.h>

namespace orvanel {

int ReadProfileEntry(const std::string& section, const std::string& key,
                     const std::string& defaultValue, std::string& buffer, int size,
                     const std::string& file) {
    if (size <= 0 || buffer.size() < static_cast<std::size_t>(size))
        return 0;
    return static_cast<int>(GetPrivateProfileStringA(section.c_str(), key.c_str(),
                                                     defaultValue.c_str(), buffer.data(),
                                                     static_cast<DWORD>(size), file.c_str()));
}

void WriteProfileEntry(const std::string& section, const std::string& key, const std::string& value,
                       const std::string& file) {
    WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str());
}

} // namespace orvanel
