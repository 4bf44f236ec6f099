// The yardstick for the start-up benchmark: an empty Qt window of the title screen's size,
// started the same way as the program.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty Window"));
    window.setFixedSize(858, 656); // 12870 x 9840 twips
    window.show();
    return app.exec();
}
