#include "tablehint.h"

#include "settings/settings.h"

namespace orvanel {

namespace {

std::string Counted(int count, const char* one, const char* many) {
    return std::to_string(count) + (count == 1 ? one : many);
}

} // namespace

std::string TableHintText(bool stalePalettes, const UnreadColors& unread) {
    if (stalePalettes)
        return kStalePalettesHint;
    std::string said;
    if (unread.missed > 0)
        said = Counted(unread.missed, " colour in another form was not read",
                       " colours in other forms were not read");
    if (unread.different > 0)
        said += (said.empty() ? "" : " and ") + Counted(unread.different,
                                                        " colour was read differently",
                                                        " colours were read differently");
    if (said.empty())
        return {};
    return said + ": set AllColorForms=1 in " + kIniFileName + " to read them.";
}

} // namespace orvanel
