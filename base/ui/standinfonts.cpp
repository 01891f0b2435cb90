/*
 * Loads font files for the listed families that the system lacks, once per process.
 */
#include "standinfonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QString>

#include <mutex>

namespace orvanel {

namespace {

struct StandIn {
    const char* family;
    // Regular and bold; null where the family has no second file, and the loop skips it.
    const char* files[2];
};

// fontconfig does not look in this folder, so the fonts are loaded from it by name.
constexpr const char* kStandInFolder = "/usr/share/wine/fonts/";
constexpr StandIn kStandIns[] = {
    {"Tahoma", {"tahoma.ttf", "tahomabd.ttf"}},
    {"MS Sans Serif", {"ms_sans_serif.ttf", nullptr}},
};

void LoadStandIns() {
    for (const StandIn& standIn : kStandIns) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(standIn.family)))
            continue;
        for (const char* file : standIn.files) {
            if (!file)
                continue;
            QString path = QString::fromLatin1(kStandInFolder) + QString::fromLatin1(file);
            if (QFile::exists(path))
                QFontDatabase::addApplicationFont(path);
        }
    }
}

} // namespace

void LoadStandInFonts() {
    static std::once_flag loaded;
    // A thread that calls during the loading waits for it, so the attempt is over for every caller
    // on return.
    std::call_once(loaded, LoadStandIns);
}

} // namespace orvanel
