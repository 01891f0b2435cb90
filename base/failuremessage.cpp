/*
 * Builds the sentences that tell the user of a failed read, write or program start.
 */
#include "failuremessage.h"

namespace orvanel {

std::string CannotReadMessage(const std::string& path) { return "Cannot Read " + path + "."; }

std::string CannotWriteMessage(const std::string& path) { return "Cannot Write to " + path + "."; }

// "viewer" with reason "denied" gives "Cannot Start viewer (denied)."
std::string CannotStartMessage(const std::string& program, const std::string& reason) {
    return "Cannot Start " + program + (reason.empty() ? "" : " (" + reason + ")") + ".";
}

} // namespace orvanel
