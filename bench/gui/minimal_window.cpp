// The least a Qt 6 widgets program does to show a main window with a menu bar: the baseline
// that vanu's start-up is measured against.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal");
    window.menuBar()->addMenu("&File")->addAction("E&xit", &application, &QApplication::quit);
    window.resize(639, 481);
    window.show();
    return application.exec();
}
