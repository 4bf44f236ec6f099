#pragma once

// The one-page printed report of an evaluated project, written to a PDF file instead of a
// printer: the program's own print layout, filled as a print request fills it from the screens
// (here from the project, its results and the chosen language's captions). Needs a QApplication;
// any platform serves, the offscreen one included.

#include <QString>

#include <optional>

namespace zorvane {
struct AnalysisResult;
struct AnalysisSettings;
struct ProjectRecord;
struct SavingsResult;
} // namespace zorvane

namespace zorvane::cli {

class BatchContext;

// The project's analysis, for a second page.
struct AnalysisPageSource
{
    const AnalysisResult &result;
    const AnalysisSettings &settings;
};

// A description of the failure, or nothing when the file is written. With analysis the report is
// followed by the analysis screen's printed page, in one document written whole or not at all.
std::optional<QString> writeReportPdf(const QString &pdfPath, const ProjectRecord &project,
                                      const SavingsResult &result, const BatchContext &context,
                                      std::optional<AnalysisPageSource> analysis = {});

} // namespace zorvane::cli
