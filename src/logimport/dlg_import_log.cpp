#include "dlg_import_log.h"

#include "common/captions.h"
#include "common/file_names.h"
#include "common/keyboard_aids.h"
#include "common/screen.h"
#include "common/twips.h"
#include "logimport/log_preview.h"
#include "logimport/log_texts.h"
#include "model/number_text.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zorvane {

namespace {

// The data-entry screen's grey, and the red of a refusal as on the plant screen.
const QColor kBackground = rgb(170, 170, 170);
const QColor kProblemRed = rgb(192, 0, 0);
// An hour at full flow is filled with the maker's blue (0xA35500 in the layouts' byte order);
// lower steps with a lighter blend toward white, a bar chart read across the row.
const QColor kFullFlowColour = rgb(0, 85, 163);

constexpr double kCaptionPoints = 8.25;
constexpr double kFrameCaptionPoints = 9.75;
constexpr double kTablePoints = 8;

// A slice of reading: at most this long before the event loop runs again, so that the window
// repaints and Cancel is heard; read in pieces of kSliceBytes between the looks at the clock.
constexpr qint64 kSliceMs = 40;
constexpr qint64 kSliceBytes = 128 * 1024;
constexpr int kProgressSteps = 1000;

constexpr int kPreviewVisibleRows = 8;
// The report's room: the rows used, the rows not used with five reasons and a summing up, and
// two counts of values; more scrolls.
constexpr int kReportVisibleLines = 10;
constexpr int kHourColumnWidth = 28;
constexpr int kCellPaddingPixels = 12;
constexpr int kFirstHourColumn = 2; // day type, days per year, then the 24 hours
const QString kExampleFullFlow = QStringLiteral("250");

QLabel *newCaption(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(arialFont(kCaptionPoints, true));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QGroupBox *newFrame(QWidget *parent, const QString &name)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(name);
    frame->setFont(arialFont(kFrameCaptionPoints, true));
    return frame;
}

QPushButton *newButton(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFont(arialFont(kCaptionPoints, true));
    button->setAutoDefault(false);
    return button;
}

QTableWidget *newTable(QWidget *parent, const QString &name)
{
    auto *table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setFont(arialFont(kTablePoints));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

// A cell of a table: its text shown as it is (a table item never takes markup).
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// A field of the preview, cut where it would stretch its column beyond the dialog; the reading
// takes the whole field.
QString previewText(const QString &field)
{
    constexpr qsizetype kShownChars = 60;
    return field.size() > kShownChars ? field.left(kShownChars) + QChar(0x2026) : field;
}

QColor stepColour(int step)
{
    const double share = double(step) / kTopFlowStep;
    const auto blend = [share](int full) { return int(std::lround(255 - (255 - full) * share)); };
    return QColor(blend(kFullFlowColour.red()), blend(kFullFlowColour.green()),
                  blend(kFullFlowColour.blue()));
}

} // namespace

DlgImportLog::DlgImportLog(const ProgramTexts &texts, QWidget *parent)
    : QDialog(parent), m_texts(texts)
{
    setObjectName(QStringLiteral("DlgImportLog"));
    // As the program's screens: no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setBackgroundColours(this, kBackground);
    buildControls();
    new ControlMarks(this);
    new KeyboardRules(this);

    m_sliceTimer = new QTimer(this);
    m_sliceTimer->setSingleShot(true);
    m_sliceTimer->setInterval(0);
    connect(m_sliceTimer, &QTimer::timeout, this, &DlgImportLog::readSlice);
    connect(m_import, &QPushButton::clicked, this, &DlgImportLog::startImport);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (m_dayTypes)
            accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &DlgImportLog::reject);
    for (QComboBox *choice : {m_timeColumn, m_flowColumn, m_dateOrder})
        connect(choice, &QComboBox::currentIndexChanged, this, &DlgImportLog::forgetResult);
    connect(m_fullFlow, &QLineEdit::textEdited, this, &DlgImportLog::forgetResult);
    setTexts();
    setReadingState(false);
}

DlgImportLog::~DlgImportLog() = default;

void DlgImportLog::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    // Fixed-size, as the program's screens are.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_fileLabel = newCaption(this, QStringLiteral("LblLogFile"));
    m_fileLabel->setWordWrap(true);
    layout->addWidget(m_fileLabel);

    m_previewFrame = newFrame(this, QStringLiteral("FraLogPreview"));
    auto *previewLayout = new QVBoxLayout(m_previewFrame);
    m_preview = newTable(m_previewFrame, QStringLiteral("TblLogPreview"));
    m_preview->setMinimumHeight(m_preview->verticalHeader()->defaultSectionSize()
                                * (kPreviewVisibleRows + 1));
    m_preview->horizontalHeader()->setStretchLastSection(true);
    previewLayout->addWidget(m_preview);
    layout->addWidget(m_previewFrame, 2);

    auto *choices = new QGridLayout;
    m_timeCaption = newCaption(this, QStringLiteral("LblTimeColumn"));
    m_timeColumn = new QComboBox(this);
    m_timeColumn->setObjectName(QStringLiteral("CboTimeColumn"));
    m_flowCaption = newCaption(this, QStringLiteral("LblFlowColumn"));
    m_flowColumn = new QComboBox(this);
    m_flowColumn->setObjectName(QStringLiteral("CboFlowColumn"));
    m_fullFlowCaption = newCaption(this, QStringLiteral("LblFullFlow"));
    m_fullFlow = new QLineEdit(numberText(kDefaultFullFlowValue), this);
    m_fullFlow->setObjectName(QStringLiteral("TxtFullFlow"));
    m_dateOrderCaption = newCaption(this, QStringLiteral("LblDateOrder"));
    m_dateOrder = new QComboBox(this);
    m_dateOrder->setObjectName(QStringLiteral("CboDateOrder"));
    for (const DateOrder order : {DateOrder::FromFile, DateOrder::DayFirst, DateOrder::MonthFirst})
        m_dateOrder->addItem(QString(), static_cast<int>(order));
    m_import = newButton(this, QStringLiteral("CmdImport"));

    const std::array<std::pair<QLabel *, QWidget *>, 4> pairs {{{m_timeCaption, m_timeColumn},
                                                                {m_flowCaption, m_flowColumn},
                                                                {m_fullFlowCaption, m_fullFlow},
                                                                {m_dateOrderCaption, m_dateOrder}}};
    for (int i = 0; i < int(pairs.size()); ++i) {
        auto [caption, control] = pairs[std::size_t(i)];
        caption->setBuddy(control);
        control->setFont(arialFont(kCaptionPoints));
        choices->addWidget(caption, 0, i);
        choices->addWidget(control, 1, i);
        choices->setColumnStretch(i, 1);
    }
    choices->addWidget(m_import, 1, int(pairs.size()));
    layout->addLayout(choices);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("PrgImport"));
    m_progress->setRange(0, kProgressSteps);
    m_progress->setValue(0);
    m_progress->setFont(arialFont(kCaptionPoints));
    layout->addWidget(m_progress);

    m_resultFrame = newFrame(this, QStringLiteral("FraImportResult"));
    auto *resultLayout = new QVBoxLayout(m_resultFrame);
    m_dayTable = newTable(m_resultFrame, QStringLiteral("TblDayTypes"));
    m_dayTable->setColumnCount(kFirstHourColumn + kHoursInDay);
    m_dayTable->horizontalHeader()->setMinimumSectionSize(kHourColumnWidth);
    m_dayTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int hour = 0; hour < kHoursInDay; ++hour)
        m_dayTable->setColumnWidth(kFirstHourColumn + hour, kHourColumnWidth);
    const int rowHeight = m_dayTable->verticalHeader()->defaultSectionSize();
    m_dayTable->setFixedHeight(m_dayTable->horizontalHeader()->sizeHint().height()
                               + rowHeight * kDayKindCount + 2 * m_dayTable->frameWidth());
    m_dayTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_dayTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultLayout->addWidget(m_dayTable);
    m_stepsNote = newCaption(m_resultFrame, QStringLiteral("LblStepsNote"));
    m_stepsNote->setFont(arialFont(kCaptionPoints));
    m_stepsNote->setWordWrap(true);
    resultLayout->addWidget(m_stepsNote);
    m_problem = newCaption(m_resultFrame, QStringLiteral("LblImportProblem"));
    m_problem->setWordWrap(true);
    QPalette red = m_problem->palette();
    red.setColor(QPalette::WindowText, kProblemRed);
    m_problem->setPalette(red);
    resultLayout->addWidget(m_problem);
    m_report = new QPlainTextEdit(m_resultFrame);
    m_report->setObjectName(QStringLiteral("TxtImportReport"));
    m_report->setReadOnly(true);
    m_report->setFont(arialFont(kCaptionPoints));
    m_report->setTabChangesFocus(true);
    m_report->setFixedHeight(
        m_report->fontMetrics().lineSpacing() * kReportVisibleLines
        + 2 * (m_report->frameWidth() + int(m_report->document()->documentMargin())));
    resultLayout->addWidget(m_report);
    layout->addWidget(m_resultFrame, 3);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = newButton(this, QStringLiteral("CmdOk"));
    m_cancel = newButton(this, QStringLiteral("CmdCancel"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
}

void DlgImportLog::setTexts()
{
    setWindowTitle(m_texts(ProgramText::ImportLogTitle));
    m_previewFrame->setTitle(m_texts(ProgramText::ImportLogPreviewFrame));
    m_preview->setAccessibleName(m_texts(ProgramText::ImportLogPreviewFrame));
    const std::array<std::pair<QLabel *, ProgramText>, 4> captions {
        {{m_timeCaption, ProgramText::ImportLogTimeColumn},
         {m_flowCaption, ProgramText::ImportLogFlowColumn},
         {m_fullFlowCaption, ProgramText::ImportLogFullFlow},
         {m_dateOrderCaption, ProgramText::ImportLogDateOrder}}};
    for (const auto &[caption, text] : captions) {
        caption->setTextFormat(Qt::PlainText);
        caption->setText(m_texts(text));
        caption->buddy()->setAccessibleName(spokenCaption(m_texts(text)));
    }
    m_dateOrder->setItemText(0, m_texts(ProgramText::ImportLogDatesFromLog));
    m_dateOrder->setItemText(1, m_texts(ProgramText::ImportLogDatesDayFirst));
    m_dateOrder->setItemText(2, m_texts(ProgramText::ImportLogDatesMonthFirst));
    m_import->setText(m_texts(ProgramText::ImportLogImport));
    m_import->setAccessibleName(spokenCaption(m_texts(ProgramText::ImportLogImport)));
    m_progress->setAccessibleName(m_texts(ProgramText::NameImportProgress));
    m_resultFrame->setTitle(m_texts(ProgramText::ImportLogResultFrame));
    m_dayTable->setAccessibleName(m_texts(ProgramText::ImportLogResultFrame));
    QStringList headings {m_texts(ProgramText::ImportLogDayTypeHeading),
                          m_texts(ProgramText::ImportLogDaysHeading)};
    for (int hour = 0; hour < kHoursInDay; ++hour)
        headings << QString::number(hour);
    m_dayTable->setHorizontalHeaderLabels(headings);
    // The name and days columns as wide as their longest words, so that the whole day fits
    // without a scroll bar in every language.
    const QFontMetrics metrics(m_dayTable->font());
    const QFontMetrics headingMetrics(m_dayTable->horizontalHeader()->font());
    int nameWidth = headingMetrics.horizontalAdvance(headings.at(0));
    for (const ProgramText name : {ProgramText::ImportLogWeekdays, ProgramText::ImportLogSaturdays,
                                   ProgramText::ImportLogSundays})
        nameWidth = std::max(nameWidth, metrics.horizontalAdvance(m_texts(name)));
    const int daysWidth = std::max(headingMetrics.horizontalAdvance(headings.at(1)),
                                   metrics.horizontalAdvance(QStringLiteral("365")));
    m_dayTable->setColumnWidth(0, nameWidth + kCellPaddingPixels);
    m_dayTable->setColumnWidth(1, daysWidth + kCellPaddingPixels);
    m_dayTable->setMinimumWidth(nameWidth + daysWidth + 2 * kCellPaddingPixels
                                + kHoursInDay * kHourColumnWidth + 2 * m_dayTable->frameWidth());
    m_stepsNote->setText(m_texts(ProgramText::ImportLogStepsNote));
    m_report->setAccessibleName(m_texts(ProgramText::NameImportReport));
    m_ok->setText(m_texts(ProgramText::ImportLogOk));
    m_ok->setAccessibleName(spokenCaption(m_texts(ProgramText::ImportLogOk)));
    m_cancel->setText(m_texts(ProgramText::ImportLogCancel));
    m_cancel->setAccessibleName(spokenCaption(m_texts(ProgramText::ImportLogCancel)));
}

void DlgImportLog::setLog(std::unique_ptr<QFile> file, const QString &name)
{
    m_sliceTimer->stop();
    m_reading.reset();
    m_file = std::move(file);
    m_name = name;
    m_fileLabel->setText(m_texts(ProgramText::ImportLogFile).arg(shownFileName(name)));

    const QByteArray head = m_file->read(kPreviewBytes);
    const bool complete = m_file->atEnd() || head.size() < kPreviewBytes;
    const LogPreview preview = previewLog(head, complete);

    qsizetype columnCount = preview.columns.size();
    for (const QStringList &row : preview.rows)
        columnCount = std::max(columnCount, row.size());
    m_preview->clear();
    m_preview->setColumnCount(int(columnCount));
    m_preview->setRowCount(int(preview.rows.size()));
    QStringList headings = preview.columns;
    while (headings.size() < columnCount)
        headings << QString::number(headings.size() + 1);
    m_preview->setHorizontalHeaderLabels(headings);
    for (std::size_t row = 0; row < preview.rows.size(); ++row) {
        const QStringList &fields = preview.rows[row];
        for (qsizetype column = 0; column < fields.size(); ++column)
            m_preview->setItem(int(row), int(column), cell(previewText(fields.at(column))));
    }
    m_preview->resizeColumnsToContents();

    const QSignalBlocker timeBlocker(m_timeColumn);
    const QSignalBlocker flowBlocker(m_flowColumn);
    m_timeColumn->clear();
    m_flowColumn->clear();
    for (const QString &column : preview.columns) {
        m_timeColumn->addItem(column);
        m_flowColumn->addItem(column);
    }
    const qsizetype timeIndex = preview.columns.indexOf(preview.timestampColumn);
    const qsizetype flowIndex = preview.columns.indexOf(preview.flowColumn);
    m_timeColumn->setCurrentIndex(int(std::max<qsizetype>(timeIndex, 0)));
    m_flowColumn->setCurrentIndex(
        int(flowIndex >= 0 ? flowIndex : std::min<qsizetype>(1, preview.columns.size() - 1)));
    forgetResult();
    setReadingState(false);
}

std::optional<double> DlgImportLog::fullFlowValue() const
{
    // The regional decimal separator is taken as "." is, as in the number boxes of the screens.
    QString text = m_fullFlow->text().trimmed();
    text.replace(QLocale().decimalPoint(), QStringLiteral("."));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

void DlgImportLog::startImport()
{
    if (m_reading || !m_file)
        return;
    forgetResult();
    const auto fullFlow = fullFlowValue();
    if (!fullFlow) {
        showProblem(m_texts(ProgramText::ImportLogFullFlowRefused).arg(kExampleFullFlow));
        m_fullFlow->setFocus();
        return;
    }
    if (!m_file->seek(0)) {
        showFailure({LogImportFailure::Kind::CannotRead, m_file->errorString()});
        Q_EMIT importFinished();
        return;
    }
    LogImportOptions options;
    options.timestampColumn = m_timeColumn->currentText();
    options.flowColumn = m_flowColumn->currentText();
    options.fullFlowValue = *fullFlow;
    options.dateOrder = static_cast<DateOrder>(m_dateOrder->currentData().toInt());
    options.names = LoggedDayNames {m_texts(ProgramText::ImportLogWeekdays),
                                    m_texts(ProgramText::ImportLogSaturdays),
                                    m_texts(ProgramText::ImportLogSundays)};
    m_reading = std::make_unique<LogReading>(*m_file, options);
    m_progress->setValue(0);
    setReadingState(true);
    m_sliceTimer->start();
}

void DlgImportLog::readSlice()
{
    if (!m_reading)
        return;
    QElapsedTimer clock;
    clock.start();
    bool over = false;
    do
        over = m_reading->readSome(kSliceBytes);
    while (!over && clock.elapsed() < kSliceMs);

    const qint64 bytesRead = m_reading->bytesRead();
    const qint64 size = std::max<qint64>(m_file->size(), 1);
    m_progress->setValue(int(std::min<qint64>(bytesRead, size) * kProgressSteps / size));
    if (!over) {
        Q_EMIT progressed(bytesRead);
        if (m_reading) // a handler of progressed may have cancelled
            m_sliceTimer->start();
        return;
    }
    const LogImportOutcome outcome = m_reading->outcome();
    endReading();
    m_progress->setValue(kProgressSteps);
    if (const auto *result = std::get_if<LogImportResult>(&outcome))
        showResult(*result);
    else
        showFailure(std::get<LogImportFailure>(outcome));
    Q_EMIT importFinished();
}

void DlgImportLog::endReading()
{
    m_sliceTimer->stop();
    m_reading.reset();
    setReadingState(false);
}

void DlgImportLog::reject()
{
    endReading();
    m_dayTypes.reset();
    QDialog::reject();
}

void DlgImportLog::setReadingState(bool reading)
{
    for (QWidget *choice : std::initializer_list<QWidget *> {m_timeColumn, m_flowColumn, m_fullFlow,
                                                             m_dateOrder, m_import})
        choice->setEnabled(!reading && m_file);
    m_ok->setEnabled(!reading && m_dayTypes.has_value());
    if (reading)
        m_cancel->setFocus();
}

void DlgImportLog::forgetResult()
{
    m_dayTypes.reset();
    m_ok->setEnabled(false);
    m_dayTable->setRowCount(0);
    m_problem->clear();
    m_problem->hide();
    m_report->clear();
}

void DlgImportLog::showProblem(const QString &text)
{
    m_problem->setText(text);
    m_problem->show();
}

QString DlgImportLog::badRowsText(const LogSummary &log) const
{
    if (log.badRowCount == 0)
        return {};
    QStringList lines {m_texts(ProgramText::ImportLogRowsNotUsed).arg(log.badRowCount)};
    for (const BadRow &row : log.firstBadRows)
        lines << QStringLiteral("    ")
                + m_texts(ProgramText::ImportLogBadRow).arg(row.line).arg(badRowText(row, m_texts));
    const qint64 more = log.badRowCount - qint64(log.firstBadRows.size());
    if (more > 0)
        lines << QStringLiteral("    ") + m_texts(ProgramText::ImportLogMoreBadRows).arg(more);
    return lines.join(u'\n');
}

void DlgImportLog::showResult(const LogImportResult &result)
{
    const LoggedDays &days = result.days;
    DayTypes dayTypes;
    for (std::size_t kind = 0; kind < days.dayTypes.size(); ++kind) {
        // A kind of day the log has none of gets no day type (its share of the year is 0).
        if (days.daysInLog[kind] > 0)
            dayTypes.push_back(days.dayTypes[kind]);
    }

    m_dayTable->setRowCount(int(dayTypes.size()));
    for (std::size_t row = 0; row < dayTypes.size(); ++row) {
        const DayType &dayType = dayTypes[row];
        m_dayTable->setItem(int(row), 0, cell(dayType.name));
        m_dayTable->setItem(int(row), 1, cell(numberText(dayType.daysPerYear)));
        for (int hour = 0; hour < kHoursInDay; ++hour) {
            const int step = dayType.flowSteps[std::size_t(hour)];
            QTableWidgetItem *item = cell(QString::number(step * 10));
            const QColor fill = stepColour(step);
            item->setBackground(fill);
            item->setForeground(textColourOn(fill));
            item->setTextAlignment(Qt::AlignCenter);
            m_dayTable->setItem(int(row), kFirstHourColumn + hour, item);
        }
    }

    const LogSummary &log = result.log;
    QStringList lines {m_texts(ProgramText::ImportLogRowsUsed)
                           .arg(days.samplesUsed)
                           .arg(log.valueColumn, log.timestampColumn)};
    if (log.dateOrder == DateOrder::DayFirst)
        lines << m_texts(ProgramText::ImportLogDatesReadDayFirst);
    else if (log.dateOrder == DateOrder::MonthFirst)
        lines << m_texts(ProgramText::ImportLogDatesReadMonthFirst);
    if (log.badRowCount > 0)
        lines << badRowsText(log);
    const std::array<std::pair<ProgramText, qint64>, 4> counts {
        {{ProgramText::ImportLogAboveFullFlow, days.samplesAboveFullFlow},
         {ProgramText::ImportLogBelowZero, days.samplesBelowZero},
         {ProgramText::ImportLogGapHours, days.hoursWithoutSample},
         {ProgramText::ImportLogEmptyHours, days.dayTypeHoursWithoutSample}}};
    for (const auto &[text, count] : counts) {
        if (count > 0)
            lines << m_texts(text).arg(count);
    }
    m_report->setPlainText(lines.join(u'\n'));
    m_dayTypes = std::move(dayTypes);
    m_ok->setEnabled(true);
}

void DlgImportLog::showFailure(const LogImportFailure &failure)
{
    switch (failure.kind) {
    case LogImportFailure::Kind::CannotRead:
        showProblem(
            m_texts(ProgramText::ImportLogCannotRead).arg(shownFileName(m_name), failure.detail));
        break;
    case LogImportFailure::Kind::Refused:
        showProblem(logRefusalText(failure.refusal, m_texts));
        break;
    case LogImportFailure::Kind::NoSamples:
        showProblem(m_texts(ProgramText::ImportLogNoRowUsed));
        m_report->setPlainText(badRowsText(failure.log));
        break;
    }
}

} // namespace zorvane
