#pragma once

// The wording shared by the program's warnings.
//
// Warnings about an entry are built from the field label's current caption, so they follow the
// chosen language: "! ", the caption, then a condition such as " = 0" or " > 250".

#include <QString>

namespace zorvane {

// Caption of every message box and the program's name.
inline QString applicationTitle()
{
    return QStringLiteral("Zorvane Calculator");
}

inline QString fieldWarning(const QString &caption, const QString &condition)
{
    return QStringLiteral("! ") + caption + condition;
}

} // namespace zorvane
