#pragma once

#include <string>

namespace orvanel {

// What the user is told of a file that could not be read or written, or a program that could not
// be started. Each names the file or the program as given, and ends with a point.

// "Cannot Read " + path + "."
[[nodiscard]] std::string CannotReadMessage(const std::string& path);
// "Cannot Write to " + path + "."
[[nodiscard]] std::string CannotWriteMessage(const std::string& path);
// "Cannot Start " + program + ".", with the system's reason in brackets before the point where
// there is one.
[[nodiscard]] std::string CannotStartMessage(const std::string& program,
                                             const std::string& reason = {});

} // namespace orvanel
