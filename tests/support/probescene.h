#pragma once

#include <string>

namespace orvanel::test {

// Parses scene with the real renderer in folder (its include path the installed one) and gives
// what the scene wrote to the file "probe.txt" there; empty, with a failure added, when the
// renderer failed.
std::string RunProbeScene(const std::string& povExe, const std::string& folder,
                          const std::string& scene);

} // namespace orvanel::test
