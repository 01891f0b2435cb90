// Window tests run on Qt's offscreen platform unless a display is chosen.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// Outside a desktop session the toolkit names the runtime folder it falls back on at every
// start, into the build's and the tests' output; the tests name one of their own instead.
void UseRuntimeFolder() {
#ifndef _WIN32
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString folder = QDir::tempPath() + "/orvanel-tests-runtime-" + QString::number(getuid());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    UseRuntimeFolder();
    QApplication app(argc, argv);
#ifdef _WIN32
    // Qt's offscreen platform on Windows knows no system font and falls back on the first face of
    // its fonts folder; the dialog font of Windows (MS Shell Dlg 2, which is Tahoma) stands in.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QApplication::setFont(QFont(QStringLiteral("Tahoma"), 8));
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
