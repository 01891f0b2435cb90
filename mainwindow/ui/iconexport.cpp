// Writes the window's icon into an icon theme folder, one PNG file for every size it is drawn
// at: <folder>/<size>x<size>/apps/<name>.png. Run at build time on Qt's offscreen platform.
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

#include "windowicon.h"

namespace {

bool WriteIcon(const QIcon& icon, QSize size, const QDir& theme, const QString& name) {
    const QString apps = QStringLiteral("%1x%2/apps").arg(size.width()).arg(size.height());
    return theme.mkpath(apps) &&
           icon.pixmap(size).save(theme.filePath(apps + "/" + name + ".png"), "PNG");
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <icon theme folder> <icon name>\n", argv[0]);
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QIcon icon = orvanel::MakeThemeIcon();
    for (QSize size : icon.availableSizes()) {
        if (!WriteIcon(icon, size, theme, name)) {
            std::fprintf(stderr, "%s: cannot write the %dx%d icon\n", argv[0], size.width(),
                         size.height());
            return 1;
        }
    }
    return 0;
}
