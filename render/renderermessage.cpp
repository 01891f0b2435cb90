/*
 * Swaps the link's quoted name for the quoted colour file path throughout a message; the name
 * without its quotes stays as it is.
 */
#include "renderermessage.h"

#include "colorfilelink.h"

namespace orvanel {

std::string NamingColorFile(std::string message, const std::string& colorIncPath) {
    const std::string link = std::string("'") + kColorFileLinkName + "'";
    const std::string path = "'" + colorIncPath + "'";
    for (std::size_t at = message.find(link); at != std::string::npos;
         at = message.find(link, at + path.size()))
        message.replace(at, link.size(), path);
    return message;
}

} // namespace orvanel
