// Zorvane Calculator: estimates the energy and money an inverter saves over a conventional
// flow-control method on a fan or a pump. The command line names at most one project file to open;
// the program finds its database and pictures beside its executable or in its installed data
// folder (common/program_folder.h).

#include "common/dialogs.h"
#include "common/file_names.h"
#include "common/program_folder.h"
#include "common/url_opener.h"
#include "localisation/settings_storage.h"
#include "report/print_dialogs.h"
#include "shell/screen_set.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char *kUsage
    = "Usage: zorvane-calculator [PROJECT.QRX]\n"
      "\n"
      "Estimates the energy and money an inverter saves on a fan or a pump. With a project file\n"
      "(*.QRX, *.Txt) the program starts with that project on the data-entry screen.\n"
      "\n"
      "  -h, --help     this text\n"
      "  --version      the program's version\n"
      "\n"
      "The program needs a graphical session. zorvane-calc evaluates projects without one.\n";

// While the window system is being opened, Qt reports a missing display at length and then
// aborts; the user gets one line and a plain non-zero exit instead.
void startupMessage(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg) {
        std::fputs("zorvane-calculator: no graphical display can be opened (DISPLAY or "
                   "WAYLAND_DISPLAY is not set or not reachable); it needs a desktop session\n",
                   stderr);
        std::_Exit(1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything opens a display: these two need none.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("zorvane-calculator %s\n", ZORVANE_VERSION_TEXT);
            return 0;
        }
    }

    qInstallMessageHandler(startupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    QApplication::setApplicationName(QStringLiteral("Zorvane Calculator"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZORVANE_APP_ID));

    // What Qt left of the command line (it takes its own options such as -platform, and leaves
    // argv without them). The bytes as the system gave them: a name that is not UTF-8 keeps them
    // (file_names.h), where QApplication::arguments() would have changed them.
    QString projectFile;
    bool optionsEnded = false;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << zorvane::decodeFileName(argv[i]);
    for (const QString &argument : std::as_const(arguments)) {
        if (!optionsEnded && argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(u'-')) {
            std::fprintf(stderr, "zorvane-calculator: unknown option %s\n%s", qPrintable(argument),
                         kUsage);
            return 2;
        } else if (projectFile.isEmpty()) {
            projectFile = argument;
        } else {
            std::fprintf(stderr, "zorvane-calculator: only one project file can be opened\n");
            return 2;
        }
    }

    zorvane::QtDialogs dialogs;
    zorvane::DesktopUrlOpener opener;
    zorvane::QtPrintDialogs printDialogs;
    zorvane::ScreenSet screens(dialogs, opener, printDialogs, zorvane::programDataFolder());
    screens.setUserSettingsFile(zorvane::userSettingsFilePath());
    QObject::connect(&screens, &zorvane::ScreenSet::exited, &app,
                     [&screens] { QCoreApplication::exit(screens.settingsStored() ? 0 : 1); });
    if (const auto failure = screens.start()) {
        std::fprintf(stderr, "zorvane-calculator: %s\n", qPrintable(*failure));
        dialogs.warning(nullptr, *failure);
        return 1;
    }
    if (!projectFile.isEmpty())
        screens.openProject(QDir::isAbsolutePath(projectFile)
                                ? projectFile
                                : QDir::currentPath() + u'/' + projectFile);
    return app.exec();
}
