#pragma once

// The analysis on paper: one portrait page with the project's heading, the settings used and the
// five parts of the analysis with their charts. Like the print layout it is a widget that is never
// shown; it is filled from an AnalysisView and drawn onto a printer's page or into a PDF file.
//
// A batch that adds the analysis to its own PDF fills a page and draws it with paintFittedPage()
// (report/print_request.h) after starting a new page of its writer.

#include "analysis_panels.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QPrinter;

namespace zorvane {

class ProgramTexts;

class AnalysisPage : public QWidget
{
    Q_OBJECT
public:
    AnalysisPage();

    void fill(const AnalysisView &view, const ProgramTexts &texts);

private:
    AnalysisPanels m_panels;
    QLabel *m_title = nullptr;
    QLabel *m_header = nullptr;
    QLabel *m_settings = nullptr;
};

// The title of the analysis of a project: "Savings Analysis – <project name>", or the plain title
// for a project without a name.
QString analysisTitle(const QString &projectName, const ProgramTexts &texts);

// The page on a printer chosen by the user, as one print job (a printer that writes a PDF file
// gets it complete or not at all). A description of the failure, worded in texts, or nothing.
std::optional<QString> printAnalysisPage(QWidget &page, QPrinter &printer,
                                         const ProgramTexts &texts);

// The page as an A4 PDF file, after the printed report's page when report is given. The file is
// written under a temporary name and takes its name only when complete, so a failure leaves an
// existing file as it was. A description of the failure, or nothing.
std::optional<QString> writeAnalysisPdf(QWidget &page, const QString &path,
                                        const ProgramTexts &texts, QWidget *report = nullptr);

} // namespace zorvane
