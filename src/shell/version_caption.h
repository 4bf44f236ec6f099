#pragma once

// The program's version in the title screen's title bar: the current title, " : ", the version.
// The version is compiled in from the build (there is no version record in a Linux executable).

#include <QString>

namespace zorvane {

// The program's file version, e.g. "1.04".
QString versionText();

// The title bar text for a title: title + " : " + version.
QString versionCaption(const QString &title);

} // namespace zorvane
