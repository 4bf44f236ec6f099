#pragma once

// Project files on disk: loading reads and checks a whole file before anything uses it, saving
// writes a complete new file or leaves the old one as it was. Failures come back as the warning
// texts the program shows, in the language of texts. Used by the Save and Load buttons and by
// zorvane-calc.

#include "model/project_record.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

class QIODevice;

namespace zorvane {

class ProgramTexts;

// A project file is a few hundred bytes; anything beyond this is not one, and reading no further
// keeps a wrongly chosen huge file (or an endless device) from taking the memory.
inline constexpr qint64 kMaxProjectFileBytes = 1024 * 1024;

struct LoadedProjectFile
{
    QByteArray bytes;
    ProjectRecord project; // as read, its list texts checked against the unit lists' items
    // A plant line that was not taken (the project then stays on the database's curves): its line
    // number, for the warning that follows the load (plantLineWarning).
    std::optional<int> plantLineNotTaken;
    // A day-type, price-period or demand-charge line that was not taken (the project then has no
    // day types and no tariff): its line number, for dayTariffLineWarning.
    std::optional<int> dayTariffLineNotTaken;
};

// The warning after a load that left a damaged plant line aside.
QString plantLineWarning(const QString &path, int lineNumber, const ProgramTexts &texts);
// The warning after a load that left the day types and the tariff aside for a damaged line.
QString dayTariffLineWarning(const QString &path, int lineNumber, const ProgramTexts &texts);

// Reads the file at path as loading does; the warning when it cannot be loaded. Only an ordinary
// file is read, and one that a text editor saved in another encoding is named as such.
std::variant<LoadedProjectFile, QString> loadProjectFile(const QString &path,
                                                         const ProgramTexts &texts);
// The same for a source opened elsewhere (standard input, a file opened by the bytes of its
// name); path names it in the warning.
std::variant<LoadedProjectFile, QString> loadProjectFile(QIODevice &device, const QString &path,
                                                         const ProgramTexts &texts);

// The warning of a project file that cannot be loaded, for a reason found before reading it.
QString projectLoadFailure(const QString &path, const QString &reason, const ProgramTexts &texts);

// Replaces (or creates) the file at path with bytes as saving does; the warning when it cannot.
std::optional<QString> saveProjectFileBytes(const QString &path, const QByteArray &bytes,
                                            const ProgramTexts &texts);

} // namespace zorvane
