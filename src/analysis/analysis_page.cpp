#include "analysis_page.h"

#include "analysis_texts.h"

#include "common/twips.h"
#include "localisation/program_texts.h"
#include "report/pdf_file.h"
#include "report/print_request.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QVBoxLayout>

namespace zorvane {

namespace {

// A4 portrait at 96 dots per inch: 210 x 297 mm.
constexpr int kPageWidthPixels = 794;
constexpr int kPageHeightPixels = 1123;
constexpr int kPdfDotsPerInch = 1200;
constexpr int kPdfMarginMillimetres = 10;

} // namespace

AnalysisPage::AnalysisPage() : m_panels(this)
{
    setObjectName(QStringLiteral("FrmAnalysisPage"));
    setAttribute(Qt::WA_DontShowOnScreen);
    setFixedSize(kPageWidthPixels, kPageHeightPixels);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(4);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("LblTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(arialFont(15.75, true));
    m_title->setAlignment(Qt::AlignCenter);
    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("LblProjectHeader"));
    m_header->setFont(arialFont(8.25));
    m_header->setTextFormat(Qt::RichText);
    m_settings = new QLabel(this);
    m_settings->setObjectName(QStringLiteral("LblSettings"));
    m_settings->setTextFormat(Qt::PlainText);
    m_settings->setFont(arialFont(8.25));
    m_settings->setWordWrap(true);
    column->addWidget(m_title);
    column->addWidget(m_header);
    column->addWidget(m_settings);

    auto *top = new QHBoxLayout;
    auto *energyAndCarbon = new QVBoxLayout;
    energyAndCarbon->addWidget(m_panels.energyFrame());
    energyAndCarbon->addWidget(m_panels.carbonFrame());
    energyAndCarbon->addStretch(1);
    top->addLayout(energyAndCarbon, 1);
    top->addWidget(m_panels.sensitivityFrame(), 1);
    column->addLayout(top, 3);
    column->addWidget(m_panels.lifetimeFrame(), 3);
    column->addWidget(m_panels.methodsFrame(), 3);
}

void AnalysisPage::fill(const AnalysisView &view, const ProgramTexts &texts)
{
    m_title->setText(texts(ProgramText::AnalysisTitle));
    // Two fields a line, caption in bold; the texts are the user's, so they are escaped.
    QString header = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">");
    for (qsizetype i = 0; i < view.header.size(); i += 2) {
        header += QStringLiteral("<tr>");
        for (qsizetype j = i; j < i + 2; ++j) {
            const HeaderField field = view.header.value(j);
            header += QStringLiteral("<td><b>%1</b></td><td>%2</td>")
                          .arg(field.caption.toHtmlEscaped(), field.text.toHtmlEscaped());
        }
        header += QStringLiteral("</tr>");
    }
    m_header->setText(header + QStringLiteral("</table>"));

    QStringList settings;
    for (int i = 0; i < kAnalysisSettingCount; ++i) {
        const auto setting = static_cast<AnalysisSetting>(i);
        settings << analysisSettingCaption(setting, texts) + QStringLiteral(": ")
                + settingText(analysisSettingValue(view.settings, setting), view.locale);
    }
    m_settings->setText(texts(ProgramText::SettingsFrame) + QStringLiteral(": ")
                        + settings.join(QStringLiteral(" · ")));

    m_panels.setTexts(texts);
    m_panels.show(view, texts);
    // Layouts settle when a widget is shown; this one is shown off screen for a moment.
    show();
    hide();
}

std::optional<QString> printAnalysisPage(QWidget &page, QPrinter &printer,
                                         const ProgramTexts &texts)
{
    return printOnePage(page, printer, texts);
}

std::optional<QString> writeAnalysisPdf(QWidget &page, const QString &path,
                                        const ProgramTexts &texts)
{
    PdfPageSetUp setUp;
    setUp.dotsPerInch = kPdfDotsPerInch;
    setUp.layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                               QMarginsF(kPdfMarginMillimetres, kPdfMarginMillimetres,
                                         kPdfMarginMillimetres, kPdfMarginMillimetres),
                               QPageLayout::Millimeter);
    setUp.creator = QStringLiteral("Zorvane Calculator");
    return writePdfPages(path, setUp, {&page}, texts);
}

} // namespace zorvane
