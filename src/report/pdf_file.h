#pragma once

// Writing a PDF file whole or not at all.

#include <QString>

#include <functional>
#include <optional>

class QPdfWriter;

namespace zorvane {

class ProgramTexts;

// Draws a document in memory and replaces the file at path with it only once it is complete and
// every byte is on disk, so a failed drawing, a full disk or a refused folder leaves an existing
// file as it was. draw sets the writer's page settings, paints, and returns false when the
// painting failed. The reason, in texts' language, when nothing was written.
std::optional<QString> writePdfFile(const QString &path,
                                    const std::function<bool(QPdfWriter &)> &draw,
                                    const ProgramTexts &texts);

} // namespace zorvane
