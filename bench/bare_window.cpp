// A bare Qt window with one list box, the yardstick for the program's own start.
#include <QApplication>
#include <QListWidget>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(418, 429);
    auto* list = new QListWidget(&window);
    list->setGeometry(260, 100, 143, 288);
    window.show();
    return QApplication::exec();
}
