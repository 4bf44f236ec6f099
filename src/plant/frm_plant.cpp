#include "frm_plant.h"

#include "common/keyboard_aids.h"
#include "common/leave_check.h"
#include "common/power_graph.h"
#include "common/twips.h"
#include "model/number_text.h"
#include "model/plant_curve_rows.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace zorvane {

namespace {

// Layout, in twips.
constexpr int kClientWidthTwips = 11400;
constexpr int kClientHeightTwips = 7320;
constexpr int kLeftColumnWidthTwips = 5880;
constexpr int kRowTopTwips = 360;
constexpr int kRowStepTwips = 420;
constexpr int kCaptionLeftTwips = 60;
constexpr int kCaptionWidthTwips = 2760;
constexpr int kBoxLeftTwips = 2880;
constexpr int kBoxWidthTwips = 855;
constexpr int kBoxHeightTwips = 315;
constexpr int kUnitLeftTwips = 3780;
constexpr int kUnitWidthTwips = 240;
constexpr int kRangeLeftTwips = 4050;
constexpr int kRangeWidthTwips = 1800;
constexpr int kCaptionHeightTwips = 255;

constexpr double kFrameCaptionPoints = 12;
constexpr double kCaptionPoints = 8.25;
constexpr double kBoxPoints = 9;
constexpr double kRangePoints = 7.5;
constexpr double kChartPoints = 8;

// Chart: the colours of the results screen's keys; the database's curves dashed.
const QColor kWarningRed(192, 0, 0);
constexpr double kFlowAxisMaxPercent = 100.0;
constexpr double kPowerAxisMinMaxPercent = 110.0;
constexpr double kAxisStepPercent = 10.0;
// Flow ticks every 20 %: at 10 % the labels do not fit the chart's width.
constexpr double kFlowTickStepPercent = 20.0;
constexpr int kLegendHeightPixels = 124;

// A typed example of a plain number for the reason of a refused entry.
const QString kExampleNumber = QStringLiteral("94.5");

const std::array<QString, kPlantParameterOrder.size()> kBoxNames {
    QStringLiteral("TxtStaticHead"),
    QStringLiteral("TxtShutoffHead"),
    QStringLiteral("TxtMotorEfficiency"),
    QStringLiteral("TxtMotorFixedLoss"),
    QStringLiteral("TxtDriveStandbyLoss"),
    QStringLiteral("TxtDriveLoadLoss"),
    QStringLiteral("TxtUnits")};

const std::array<ProgramText, kPlantParameterOrder.size()> kCaptionTexts {
    ProgramText::PlantStaticHead,
    ProgramText::PlantShutoffHead,
    ProgramText::PlantMotorEfficiency,
    ProgramText::PlantMotorFixedLoss,
    ProgramText::PlantDriveStandbyLoss,
    ProgramText::PlantDriveLoadLoss,
    ProgramText::PlantUnits};

QString nameAfter(const QString &boxName, const QString &prefix)
{
    return prefix + boxName.mid(3);
}

QLabel *newLabel(QWidget *parent, const QString &name, QFont font, QRect twips)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    placeTwips(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

QGroupBox *newFrame(QWidget *parent, const QString &name, QRect twips)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(name);
    frame->setFont(arialFont(kFrameCaptionPoints, true));
    placeTwips(frame, twips.x(), twips.y(), twips.width(), twips.height());
    return frame;
}

QPushButton *newButton(QWidget *parent, const QString &name, QRect twips)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFont(arialFont(kCaptionPoints, true));
    placeTwips(button, twips.x(), twips.y(), twips.width(), twips.height());
    return button;
}

// A place in twips, left, top, width, height, as the layout gives it.
QRect at(int left, int top, int width, int height)
{
    return {left, top, width, height};
}

// A database text as Qt Charts shows it literally: its titles and legend take markup.
QString chartText(const QString &text)
{
    return text.toHtmlEscaped();
}

QPointF pointAt(int step, double powerPercent)
{
    return QPointF(step * kFlowStepPercent, powerPercent);
}

QLineSeries *newSeries(QChart *chart, QColor colour, Qt::PenStyle style)
{
    auto *series = new QLineSeries(chart);
    QPen pen(colour, 2.5, style);
    series->setPen(pen);
    series->setPointsVisible(style == Qt::SolidLine);
    chart->addSeries(series);
    return series;
}

} // namespace

FrmPlant::FrmPlant()
    : Screen(QStringLiteral("FrmPlant"), QStringLiteral("Plant Model"), kClientWidthTwips,
             kClientHeightTwips, rgb(170, 170, 170))
{
    buildControls();

    auto *leaveCheck = new LeaveCheck(this);
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        QLineEdit *box = m_boxes[i];
        leaveCheck->watch(box, [this, i] { return checkBox(i); });
        // The mark goes as soon as the entry is right; the chart follows every right entry.
        connect(box, &QLineEdit::textEdited, this, [this, i] {
            const PlantParameter parameter = kPlantParameterOrder[i];
            QString text = m_boxes[i]->text();
            text.replace(QLocale().decimalPoint(), QStringLiteral("."));
            if (!checkPlantText(parameter, text).refusal) {
                markBox(i, std::nullopt);
                refreshCurves();
            }
        });
    }
    connect(m_motorClass, &QComboBox::activated, this, &FrmPlant::pickMotorClass);
    connect(m_ok, &QPushButton::clicked, this, &FrmPlant::accept);
    connect(m_cancel, &QPushButton::clicked, this, &FrmPlant::cancelled);
    connect(m_defaults, &QPushButton::clicked, this, [this] {
        for (std::size_t i = 0; i < m_boxes.size(); ++i)
            markBox(i, std::nullopt);
        fillBoxes(defaultPlantParameters(m_input.machine));
        m_motorClass->setCurrentIndex(0);
        refreshCurves();
    });
    setTexts(ProgramTexts());
}

FrmPlant::~FrmPlant() = default;

void FrmPlant::buildControls()
{
    m_curvesFrame = newFrame(this, QStringLiteral("FraPlantCurves"),
                             at(120, 120, kLeftColumnWidthTwips, 1095));
    m_database = new QRadioButton(m_curvesFrame);
    m_database->setObjectName(QStringLiteral("OptDatabaseCurves"));
    m_database->setFont(arialFont(kCaptionPoints, true));
    placeTwips(m_database, 240, 360, 5280, kBoxHeightTwips);
    m_model = new QRadioButton(m_curvesFrame);
    m_model->setObjectName(QStringLiteral("OptPlantModel"));
    m_model->setFont(arialFont(kCaptionPoints, true));
    placeTwips(m_model, 240, 690, 5280, kBoxHeightTwips);
    auto *choice = new QButtonGroup(this);
    choice->addButton(m_database);
    choice->addButton(m_model);
    m_database->setChecked(true);

    m_figuresFrame = newFrame(this, QStringLiteral("FraPlantFigures"),
                              at(120, 1320, kLeftColumnWidthTwips, 3870));
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const int top = kRowTopTwips + kRowStepTwips * int(i);
        const QString &boxName = kBoxNames[i];
        m_captions[i]
            = newLabel(m_figuresFrame, nameAfter(boxName, QStringLiteral("Lbl")),
                       arialFont(kCaptionPoints, true),
                       at(kCaptionLeftTwips, top + 30, kCaptionWidthTwips, kCaptionHeightTwips));
        m_captions[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_boxes[i] = new QLineEdit(m_figuresFrame);
        m_boxes[i]->setObjectName(boxName);
        m_boxes[i]->setFont(arialFont(kBoxPoints));
        m_boxes[i]->setAlignment(Qt::AlignHCenter);
        m_boxes[i]->setMaxLength(6);
        placeTwips(m_boxes[i], kBoxLeftTwips, top, kBoxWidthTwips, kBoxHeightTwips);
        m_captions[i]->setBuddy(m_boxes[i]);
        const bool percent = kPlantParameterOrder[i] != PlantParameter::Units;
        QLabel *unit = newLabel(m_figuresFrame, nameAfter(boxName, QStringLiteral("LblUnit")),
                                arialFont(kCaptionPoints, true),
                                at(kUnitLeftTwips, top + 30, kUnitWidthTwips, kCaptionHeightTwips));
        unit->setText(percent ? QStringLiteral("%") : QString());
        m_ranges[i] = newLabel(
            m_figuresFrame, nameAfter(boxName, QStringLiteral("LblRange")), arialFont(kRangePoints),
            at(kRangeLeftTwips, top + 30, kRangeWidthTwips, kCaptionHeightTwips));
    }
    const int classTop = kRowTopTwips + kRowStepTwips * int(m_boxes.size()) + 60;
    m_motorClassCaption
        = newLabel(m_figuresFrame, QStringLiteral("LblMotorClass"), arialFont(kCaptionPoints, true),
                   at(kCaptionLeftTwips, classTop + 30, 3300, kCaptionHeightTwips));
    m_motorClassCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_motorClass = new QComboBox(m_figuresFrame);
    m_motorClass->setObjectName(QStringLiteral("CboMotorClass"));
    m_motorClass->setFont(arialFont(kBoxPoints, true));
    // IEC 60034-30-1 classes; the empty item leaves the motor's efficiency as typed.
    m_motorClass->addItems({QString(), QStringLiteral("IE1"), QStringLiteral("IE2"),
                            QStringLiteral("IE3"), QStringLiteral("IE4")});
    placeTwips(m_motorClass, kRangeLeftTwips - 360, classTop, 1200, kBoxHeightTwips);
    m_motorClassCaption->setBuddy(m_motorClass);

    m_warning = newLabel(this, QStringLiteral("LblPlantWarning"), arialFont(kCaptionPoints, true),
                         at(120, 5280, kLeftColumnWidthTwips, 1200));
    m_warning->setWordWrap(true);
    m_warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette warningPalette = m_warning->palette();
    warningPalette.setColor(QPalette::WindowText, kWarningRed);
    m_warning->setPalette(warningPalette);

    m_ok = newButton(this, QStringLiteral("CmdOk"), at(120, 6600, 1800, 495));
    m_cancel = newButton(this, QStringLiteral("CmdCancel"), at(2100, 6600, 1800, 495));
    m_defaults = newButton(this, QStringLiteral("CmdDefaults"), at(4080, 6600, 1800, 495));
    m_ok->setDefault(true);

    m_chartFrame = newFrame(this, QStringLiteral("FraPlantChart"), at(6060, 120, 5220, 6975));
    m_chart = new QChart;
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setBackgroundRoundness(0);
    // The four names are long: the legend stands below the plot, one name a line, rather than
    // in one elided row.
    m_chart->setMargins(QMargins(2, 2, 12, kLegendHeightPixels));
    m_chart->legend()->setFont(arialFont(kChartPoints));
    m_chart->legend()->detachFromChart();
    m_chart->legend()->setAlignment(Qt::AlignLeft);
    m_chart->legend()->setBackgroundVisible(false);
    // The database's curves first, so that the plant's are drawn over them.
    m_series[2] = newSeries(m_chart, kInverterCurveColour, Qt::DashLine);
    m_series[3] = newSeries(m_chart, kPresentCurveColour, Qt::DashLine);
    m_series[0] = newSeries(m_chart, kInverterCurveColour, Qt::SolidLine);
    m_series[1] = newSeries(m_chart, kPresentCurveColour, Qt::SolidLine);
    auto *flowAxis = new QValueAxis(m_chart);
    flowAxis->setRange(0, kFlowAxisMaxPercent);
    flowAxis->setTickCount(int(kFlowAxisMaxPercent / kFlowTickStepPercent) + 1);
    flowAxis->setLabelFormat(QStringLiteral("%d"));
    flowAxis->setObjectName(QStringLiteral("AxisFlow"));
    auto *powerAxis = new QValueAxis(m_chart);
    powerAxis->setRange(0, kPowerAxisMinMaxPercent);
    powerAxis->setLabelFormat(QStringLiteral("%d"));
    powerAxis->setObjectName(QStringLiteral("AxisPower"));
    for (QValueAxis *axis : {flowAxis, powerAxis}) {
        axis->setLabelsFont(arialFont(kChartPoints));
        axis->setTitleFont(arialFont(kChartPoints, true));
    }
    m_chart->addAxis(flowAxis, Qt::AlignBottom);
    m_chart->addAxis(powerAxis, Qt::AlignLeft);
    for (QLineSeries *series : m_series) {
        series->attachAxis(flowAxis);
        series->attachAxis(powerAxis);
    }
    m_chartView = new QChartView(m_chart, m_chartFrame);
    m_chartView->setObjectName(QStringLiteral("ChtPlantCurves"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    placeTwips(m_chartView, 120, 330, 4980, 6525);
    m_chart->legend()->setGeometry(QRectF(8, m_chartView->height() - kLegendHeightPixels,
                                          m_chartView->width() - 16, kLegendHeightPixels - 4));

    // Keyboard order: the choice, the figures, the picker, the buttons.
    QWidget *previous = m_database;
    for (QWidget *next : std::initializer_list<QWidget *> {m_model}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QLineEdit *box : m_boxes) {
        setTabOrder(previous, box);
        previous = box;
    }
    for (QWidget *next :
         std::initializer_list<QWidget *> {m_motorClass, m_ok, m_cancel, m_defaults}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void FrmPlant::setTexts(const ProgramTexts &texts)
{
    m_texts = texts;
    setWindowTitle(texts(ProgramText::PlantTitle).remove(u'&'));
    m_curvesFrame->setTitle(texts(ProgramText::PlantCurvesFrame));
    m_database->setText(texts(ProgramText::PlantDatabaseCurves));
    m_model->setText(texts(ProgramText::PlantModelCurves));
    m_figuresFrame->setTitle(texts(ProgramText::PlantFiguresFrame));
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_captions[i]->setText(texts(kCaptionTexts[i]));
        m_boxes[i]->setAccessibleName(texts(kCaptionTexts[i]));
    }
    m_motorClassCaption->setText(texts(ProgramText::PlantMotorClass));
    m_motorClass->setAccessibleName(texts(ProgramText::PlantMotorClass));
    m_chartFrame->setTitle(texts(ProgramText::PlantChartFrame));
    m_series[0]->setName(chartText(texts(ProgramText::PlantInverterModel)));
    m_series[1]->setName(chartText(texts(ProgramText::PlantPresentModel)));
    m_series[2]->setName(chartText(texts(ProgramText::PlantInverterDatabase)));
    m_series[3]->setName(chartText(texts(ProgramText::PlantPresentDatabase)));
    const QList<QAbstractAxis *> flow = m_chart->axes(Qt::Horizontal);
    const QList<QAbstractAxis *> power = m_chart->axes(Qt::Vertical);
    if (!flow.isEmpty())
        flow.first()->setTitleText(chartText(texts(ProgramText::GraphFlowCaption)));
    if (!power.isEmpty())
        power.first()->setTitleText(chartText(texts(ProgramText::GraphPowerCaption)));
    m_ok->setText(texts(ProgramText::PlantOk));
    m_cancel->setText(texts(ProgramText::PlantCancel));
    m_defaults->setText(texts(ProgramText::PlantDefaults));
    const PlantParameters defaults = defaultPlantParameters(m_input.machine);
    for (std::size_t i = 0; i < m_ranges.size(); ++i) {
        const PlantParameter parameter = kPlantParameterOrder[i];
        const PlantLimits limits = plantLimits(parameter);
        m_ranges[i]->setText(texts(ProgramText::PlantRange)
                                 .arg(numberText(limits.minimum), numberText(limits.maximum),
                                      numberText(plantValue(defaults, parameter))));
    }
    refreshCurves();
}

void FrmPlant::open(const PlantScreenInput &input)
{
    m_input = input;
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        markBox(i, std::nullopt);
    fillBoxes(input.plant.value_or(defaultPlantParameters(input.machine)));
    (input.plant ? m_model : m_database)->setChecked(true);
    m_motorClass->setCurrentIndex(0);
    setTexts(m_texts); // the defaults shown follow the machine
}

void FrmPlant::fillBoxes(const PlantParameters &plant)
{
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setText(numberText(plantValue(plant, kPlantParameterOrder[i])));
}

bool FrmPlant::plantModelChosen() const
{
    return m_model->isChecked();
}

std::optional<PlantParameters> FrmPlant::figures() const
{
    PlantParameters plant;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const PlantTextCheck check = checkPlantText(kPlantParameterOrder[i], m_boxes[i]->text());
        if (check.refusal)
            return std::nullopt;
        setPlantValue(plant, kPlantParameterOrder[i], check.value);
    }
    return plant;
}

bool FrmPlant::checkBox(std::size_t index)
{
    QLineEdit *box = m_boxes[index];
    // The regional decimal separator is taken as "." is, and written back as ".".
    QString text = box->text().trimmed();
    text.replace(QLocale().decimalPoint(), QStringLiteral("."));
    const PlantTextCheck check = checkPlantText(kPlantParameterOrder[index], text);
    if (!check.refusal && text != box->text())
        box->setText(text);
    markBox(index, check.refusal);
    if (!check.refusal)
        refreshCurves();
    return !check.refusal;
}

QString FrmPlant::reasonText(PlantParameter parameter, PlantRefusal refusal) const
{
    const PlantLimits limits = plantLimits(parameter);
    switch (refusal) {
    case PlantRefusal::NotANumber:
        return limits.wholeNumber
            ? m_texts(ProgramText::ReasonDigitsOnly)
            : m_texts(ProgramText::ReasonDigitsAndSeparator).arg(kExampleNumber);
    case PlantRefusal::BelowMinimum:
        return m_texts(ProgramText::PlantReasonAtLeast).arg(numberText(limits.minimum));
    case PlantRefusal::AboveMaximum:
        return m_texts(ProgramText::ReasonAtMost).arg(numberText(limits.maximum));
    case PlantRefusal::NotWholeNumber:
        break;
    }
    return m_texts(ProgramText::ReasonDigitsOnly);
}

void FrmPlant::markBox(std::size_t index, const std::optional<PlantRefusal> &refusal)
{
    marks().markRefusal(
        m_boxes[index],
        refusal ? std::optional<QString>(reasonText(kPlantParameterOrder[index], *refusal))
                : std::nullopt);
}

void FrmPlant::pickMotorClass(int itemIndex)
{
    if (itemIndex <= 0)
        return;
    const auto motorClass = static_cast<MotorClass>(itemIndex - 1);
    const auto efficiency
        = motorClassEfficiencyPercent(motorClass, m_input.loadPower, m_input.powerUnit);
    if (!efficiency)
        return;
    const auto index = static_cast<std::size_t>(PlantParameter::MotorEfficiency);
    m_boxes[index]->setText(numberText(*efficiency));
    markBox(index, std::nullopt);
    refreshCurves();
}

void FrmPlant::refreshCurves()
{
    const std::optional<PlantParameters> plant = figures();
    const bool haveDatabase = m_input.databaseRows.size() >= std::size_t(kPlantSteps);
    QList<QPointF> inverterDatabase;
    QList<QPointF> presentDatabase;
    if (haveDatabase) {
        for (int step = 0; step < kPlantSteps; ++step) {
            const CurveRow &row = m_input.databaseRows[std::size_t(step)];
            inverterDatabase.append(pointAt(step, leadingNumber(row.drive)));
            presentDatabase.append(pointAt(step, leadingNumber(row.alternate)));
        }
    }
    m_series[2]->replace(inverterDatabase);
    m_series[3]->replace(presentDatabase);

    QStringList warnings;
    double highest = kPowerAxisMinMaxPercent;
    for (const QList<QPointF> &points : {inverterDatabase, presentDatabase}) {
        for (const QPointF &p : points)
            highest = std::max(highest, p.y());
    }
    std::optional<PlantCurves> curves;
    if (plant && haveDatabase)
        curves = plantCurvesFor(*plant, m_input.databaseRows);
    QList<QPointF> inverterPlant;
    QList<QPointF> presentPlant;
    if (curves) {
        for (int step = 0; step < kPlantSteps; ++step) {
            const PlantStep &s = (*curves)[std::size_t(step)];
            inverterPlant.append(pointAt(step, s.inverterInputPercent));
            presentPlant.append(pointAt(step, s.presentInputPercent));
            highest = std::max({highest, s.inverterInputPercent, s.presentInputPercent});
        }
    }
    m_series[0]->replace(inverterPlant);
    m_series[1]->replace(presentPlant);
    const QList<QAbstractAxis *> power = m_chart->axes(Qt::Vertical);
    if (!power.isEmpty()) {
        const double top = std::ceil(highest / kAxisStepPercent) * kAxisStepPercent;
        power.first()->setRange(0, top);
        if (auto *axis = qobject_cast<QValueAxis *>(power.first()))
            axis->setTickCount(int(top / kAxisStepPercent) + 1);
    }

    if (plant) {
        const PlantAdvice advice = plantAdvice(*plant, curves.value_or(PlantCurves {}));
        if (advice.highStaticHead)
            warnings << m_texts(ProgramText::PlantHighStaticHead)
                            .arg(numberText(kHighStaticHeadPercent));
        if (curves && advice.inverterAbovePresentStep)
            warnings << m_texts(ProgramText::PlantInverterAbove)
                            .arg(*advice.inverterAbovePresentStep * kFlowStepPercent);
    }
    m_warning->setText(warnings.join(u'\n'));
}

void FrmPlant::accept()
{
    if (!plantModelChosen()) {
        Q_EMIT accepted(std::nullopt);
        return;
    }
    // Every box must be right; the first that is not takes the focus and shows why.
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        if (!checkBox(i)) {
            m_boxes[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    Q_EMIT accepted(figures());
}

} // namespace zorvane
