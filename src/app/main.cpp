// Zorvane Calculator: estimates the energy and money an inverter saves over a conventional
// flow-control method on a fan or a pump. The program reads no command line; it finds its
// database and pictures beside its executable.

#include "common/dialogs.h"
#include "common/url_opener.h"
#include "report/print_dialogs.h"
#include "shell/screen_set.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvane Calculator"));

    zorvane::QtDialogs dialogs;
    zorvane::DesktopUrlOpener opener;
    zorvane::QtPrintDialogs printDialogs;
    zorvane::ScreenSet screens(dialogs, opener, printDialogs,
                               QCoreApplication::applicationDirPath());
    QObject::connect(&screens, &zorvane::ScreenSet::exited, &app,
                     [&screens] { QCoreApplication::exit(screens.settingsStored() ? 0 : 1); });
    if (const auto failure = screens.start()) {
        std::fprintf(stderr, "zorvane-calculator: %s\n", qPrintable(*failure));
        dialogs.warning(nullptr, *failure);
        return 1;
    }
    return app.exec();
}
