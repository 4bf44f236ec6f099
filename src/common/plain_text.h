#pragma once

// Texts from outside the program (a project file, the database, what the user typed) shown where
// Qt would take them for markup. A label or message box set to Qt::PlainText shows any text as it
// is; a tool tip has no such switch: Qt renders it as markup whenever it looks like markup, and an
// <img> tag there loads whatever file it names (a device that never ends, a pipe that never
// answers). These helpers give texts that show literally in such places.

#include <QString>

namespace zorvane {

// text as a tool tip shows it literally: unchanged when Qt would show it as plain text anyway,
// otherwise escaped markup (line breaks kept).
QString plainToolTip(const QString &text);

} // namespace zorvane
