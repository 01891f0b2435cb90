#include "standinfonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <mutex>

namespace orvanel {

namespace {

struct StandIn {
    const char* family;
    const char* files[2];
    // Drawn from bitmaps at the design resolution's sizes only: where the screen's pixels are
    // not those, the letters would keep their size while the layout grows around them.
    bool bitmapOnly;
    // The scalable font of near metrics that stands in where the bitmaps do not fit.
    const char* scalable;
};

// fontconfig does not look in this folder, so the fonts are loaded from it by name.
constexpr const char* kStandInFolder = "/usr/share/wine/fonts/";
constexpr StandIn kStandIns[] = {
    {"Tahoma", {"tahoma.ttf", "tahomabd.ttf"}, false, nullptr},
    {"MS Sans Serif", {"ms_sans_serif.ttf", nullptr}, true, "Tahoma"},
};

// True where every screen has the design resolution's pixels: one device pixel to a pixel of
// the layout, at 96 dots per inch.
bool PixelsAreDesignPixels() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::all_of(screens.begin(), screens.end(), [](const QScreen* screen) {
        return screen->devicePixelRatio() == 1.0 && screen->logicalDotsPerInch() == 96.0;
    });
}

void LoadStandIns() {
    const bool designPixels = PixelsAreDesignPixels();
    for (const StandIn& standIn : kStandIns) {
        const QString family = QString::fromLatin1(standIn.family);
        if (QFontDatabase::hasFamily(family))
            continue;
        if (standIn.bitmapOnly && !designPixels) {
            QFont::insertSubstitution(family, QString::fromLatin1(standIn.scalable));
            continue;
        }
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
