#pragma once

// Where the program's data lies: the folder that holds "Zorvane Database.mdb" and "art work".
//
// A build folder or a portable copy keeps them beside the executable, as they always were. An
// installed copy follows the GNU layout: the executables in <prefix>/bin (or a link to them
// anywhere) and the data in <prefix>/share/zorvane-calculator, reached from the executable's real
// folder by the relative path the build compiled in.

#include <QString>

namespace zorvane {

// The data folder of an executable that lies in executableFolder: that folder itself when the
// database is there, otherwise the installed data folder relative to it.
QString programDataFolder(const QString &executableFolder);

// The same for the running executable, links resolved.
QString programDataFolder();

// Whether folder is an installed copy's data folder (<prefix>/share/zorvane-calculator), which
// belongs to the install, not to whoever runs the program.
bool isInstalledDataFolder(const QString &folder);

} // namespace zorvane
