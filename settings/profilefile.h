#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// The profile-file format as the Windows profile routines read and write it: section and key
// names without regard to case, spaces around names and values dropped, the first matching
// section and key counting, ';' lines as comments, a value in matching quotes unquoted.
[[nodiscard]] std::optional<std::string>
ProfileValue(std::string_view fileText, std::string_view section, std::string_view key);

// fileText with key=value stored in the section: only the key's line is replaced, or the key
// is added after the section's last entry, or the section is added at the end; every other
// byte stays as it was.
[[nodiscard]] std::string WithProfileValue(std::string_view fileText, std::string_view section,
                                           std::string_view key, std::string_view value);

// Copies at most size - 1 characters of the value, as a 255-character buffer does, and gives
// the count copied.
int GetPrivateProfileString(const std::string& section, const std::string& key,
                            const std::string& defaultValue, std::string& buffer, int size,
                            const std::string& file);

// Creates the file and the section as needed; reports nothing.
void WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file);

} // namespace orvanel
