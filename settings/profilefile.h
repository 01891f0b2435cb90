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

// Reads a key as the Windows routine for private profile strings does: copies at most size - 1
// characters of the value (or of defaultValue) and a NUL into buffer, and gives the count copied.
int ReadProfileEntry(const std::string& section, const std::string& key,
                     const std::string& defaultValue, std::string& buffer, int size,
                     const std::string& file);

// Writes a key as the Windows routine for private profile strings does: creates the file and the
// section as needed; reports nothing.
void WriteProfileEntry(const std::string& section, const std::string& key, const std::string& value,
                       const std::string& file);

} // namespace orvanel
