#pragma once

// The one-page printed report of an evaluated project, written to a PDF file instead of a
// printer: the program's own print layout, filled as a print request fills it from the screens
// (here from the project, its results and the chosen language's captions). Needs a QApplication;
// any platform serves, the offscreen one included.

#include <QString>

#include <optional>

namespace zorvane {
struct ProjectRecord;
struct SavingsResult;
} // namespace zorvane

namespace zorvane::cli {

class BatchContext;

// A description of the failure, or nothing when the file is written.
std::optional<QString> writeReportPdf(const QString &pdfPath, const ProjectRecord &project,
                                      const SavingsResult &result, const BatchContext &context);

} // namespace zorvane::cli
