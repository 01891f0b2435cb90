// A bare Qt window with one list box, the yardstick for the program's own start. Given a count,
// the list holds that many names, as the program's list does.
#include <QApplication>
#include <QListWidget>
#include <QWidget>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int names = argc > 1 ? std::atoi(argv[1]) : 0;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(418, 429);
    auto* list = new QListWidget(&window);
    list->setGeometry(260, 100, 143, 288);
    for (int i = 1; i <= names; ++i)
        list->addItem(QStringLiteral("Bench%1").arg(i));
    window.show();
    return QApplication::exec();
}
