#include "analysis_panels.h"

#include "analysis_charts.h"
#include "analysis_texts.h"

#include "common/twips.h"
#include "localisation/program_texts.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zorvane {

namespace {

using enum ProgramText;

constexpr double kCaptionPoints = 8.25;
constexpr double kValuePoints = 9.75;
constexpr double kFramePoints = 9.75;
constexpr int kChartMinimumHeight = 150;
constexpr int kMethodsChartMinimumHeight = 230;

// Decimals of the figures as shown.
constexpr int kDailyKWhDecimals = 1;
constexpr int kYearlyKWhDecimals = 0;
constexpr int kPercentDecimals = 1;
constexpr int kTonnesDecimals = 2;
constexpr int kYearsDecimals = 2;

// Which caption label shows which text.
struct CaptionPlace
{
    const char *name;
    ProgramText text;
};
constexpr CaptionPlace kCaptions[] = {
    {"LblPresentMethodHeading", PresentMethodHeading},
    {"LblInverterHeading", InverterHeading},
    {"LblEnergyPerDay", EnergyPerDay},
    {"LblEnergyPerYear", EnergyPerYear},
    {"LblEnergySavedPerYear", EnergySavedPerYear},
    {"LblEnergySavedShare", EnergySavedShare},
    {"LblCo2AvoidedPerYear", Co2AvoidedPerYear},
    {"LblNetPresentValue", NetPresentValue},
    {"LblInternalRateOfReturn", InternalRateOfReturn},
    {"LblDiscountedPayback", DiscountedPayback},
    {"LblLifetimeNetSaving", LifetimeNetSaving},
};

// Value labels, each read aloud with the caption of its row (and column).
struct ValuePlace
{
    const char *name;
    ProgramText row;
    std::optional<ProgramText> column;
};
const ValuePlace kValues[] = {
    {"LblPresentDailyEnergyValue", EnergyPerDay, PresentMethodHeading},
    {"LblDriveDailyEnergyValue", EnergyPerDay, InverterHeading},
    {"LblPresentYearlyEnergyValue", EnergyPerYear, PresentMethodHeading},
    {"LblDriveYearlyEnergyValue", EnergyPerYear, InverterHeading},
    {"LblEnergySavedValue", EnergySavedPerYear, std::nullopt},
    {"LblEnergySavedShareValue", EnergySavedShare, std::nullopt},
    {"LblCo2AvoidedValue", Co2AvoidedPerYear, std::nullopt},
    {"LblNetPresentValueValue", NetPresentValue, std::nullopt},
    {"LblInternalRateOfReturnValue", InternalRateOfReturn, std::nullopt},
    {"LblDiscountedPaybackValue", DiscountedPayback, std::nullopt},
    {"LblLifetimeNetSavingValue", LifetimeNetSaving, std::nullopt},
};

QGroupBox *addFrame(QWidget *parent, const char *name)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(arialFont(kFramePoints, true));
    return frame;
}

QLabel *addCaption(const char *name, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText); // captions come from the database
    label->setFont(arialFont(kCaptionPoints));
    label->setAlignment(alignment);
    label->setWordWrap(true);
    return label;
}

QLabel *addValue(const char *name)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(arialFont(kValuePoints, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Box);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(90);
    return label;
}

QChartView *addChartView(const char *name)
{
    auto *view = new QChartView;
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(kChartMinimumHeight);
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

// Puts a new chart into a view; the view does not delete the chart it held.
void replaceChart(QChartView *view, QChart *chart)
{
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
}

void setValue(QWidget *root, const char *name, const QString &text)
{
    if (auto *label = root->findChild<QLabel *>(QLatin1String(name)))
        label->setText(text);
}

} // namespace

AnalysisPanels::AnalysisPanels(QWidget *parent)
{
    m_energyFrame = addFrame(parent, "FraEnergy");
    m_carbonFrame = addFrame(parent, "FraCarbon");
    m_lifetimeFrame = addFrame(parent, "FraLifetime");
    m_methodsFrame = addFrame(parent, "FraMethods");
    m_sensitivityFrame = addFrame(parent, "FraSensitivity");
    buildEnergy();
    buildCarbon();
    buildLifetime();
    buildMethods();
    buildSensitivity();
}

void AnalysisPanels::buildEnergy()
{
    auto *grid = new QGridLayout(m_energyFrame);
    grid->setVerticalSpacing(3);
    const Qt::Alignment heading = Qt::AlignRight | Qt::AlignBottom;
    grid->addWidget(addCaption("LblPresentMethodHeading", heading), 0, 1);
    grid->addWidget(addCaption("LblInverterHeading", heading), 0, 2);
    grid->addWidget(addCaption("LblEnergyPerDay"), 1, 0);
    grid->addWidget(addValue("LblPresentDailyEnergyValue"), 1, 1);
    grid->addWidget(addValue("LblDriveDailyEnergyValue"), 1, 2);
    grid->addWidget(addCaption("LblEnergyPerYear"), 2, 0);
    grid->addWidget(addValue("LblPresentYearlyEnergyValue"), 2, 1);
    grid->addWidget(addValue("LblDriveYearlyEnergyValue"), 2, 2);
    grid->addWidget(addCaption("LblEnergySavedPerYear"), 3, 0);
    grid->addWidget(addValue("LblEnergySavedValue"), 3, 2);
    grid->addWidget(addCaption("LblEnergySavedShare"), 4, 0);
    grid->addWidget(addValue("LblEnergySavedShareValue"), 4, 2);
    grid->setColumnStretch(0, 1);
}

void AnalysisPanels::buildCarbon()
{
    auto *grid = new QGridLayout(m_carbonFrame);
    grid->addWidget(addCaption("LblCo2AvoidedPerYear"), 0, 0);
    grid->addWidget(addValue("LblCo2AvoidedValue"), 0, 1);
    grid->setColumnStretch(0, 1);
}

void AnalysisPanels::buildLifetime()
{
    auto *column = new QVBoxLayout(m_lifetimeFrame);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    grid->addWidget(addCaption("LblNetPresentValue"), 0, 0);
    grid->addWidget(addValue("LblNetPresentValueValue"), 0, 1);
    grid->addWidget(addCaption("LblInternalRateOfReturn"), 1, 0);
    grid->addWidget(addValue("LblInternalRateOfReturnValue"), 1, 1);
    grid->addWidget(addCaption("LblDiscountedPayback"), 0, 2);
    grid->addWidget(addValue("LblDiscountedPaybackValue"), 0, 3);
    grid->addWidget(addCaption("LblLifetimeNetSaving"), 1, 2);
    grid->addWidget(addValue("LblLifetimeNetSavingValue"), 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);
    m_cashFlowChart = addChartView("ChtCashFlow");
    column->addWidget(m_cashFlowChart, 1);
}

void AnalysisPanels::buildMethods()
{
    auto *row = new QHBoxLayout(m_methodsFrame);
    m_methodsTable = new QTableWidget(kPresentMethodCount, 4);
    m_methodsTable->setObjectName(QStringLiteral("TblMethods"));
    m_methodsTable->setFont(arialFont(kCaptionPoints));
    m_methodsTable->horizontalHeader()->setFont(arialFont(kCaptionPoints, true));
    m_methodsTable->verticalHeader()->hide();
    m_methodsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_methodsTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_methodsTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_methodsTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_methodsTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_methodsTable->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_methodsTable->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_methodsTable->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    m_methodsTable->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_methodsTable, 1);
    m_methodsChart = addChartView("ChtMethods");
    // Seven bars with their names need this much height to show every name.
    m_methodsChart->setMinimumHeight(kMethodsChartMinimumHeight);
    row->addWidget(m_methodsChart, 1);
}

void AnalysisPanels::buildSensitivity()
{
    auto *column = new QVBoxLayout(m_sensitivityFrame);
    m_sensitivityChart = addChartView("ChtSensitivity");
    column->addWidget(m_sensitivityChart);
}

void AnalysisPanels::setTexts(const ProgramTexts &texts)
{
    m_energyFrame->setTitle(texts(EnergyFrame));
    m_carbonFrame->setTitle(texts(CarbonFrame));
    m_lifetimeFrame->setTitle(texts(LifetimeFrame));
    m_methodsFrame->setTitle(texts(MethodsFrame));
    m_sensitivityFrame->setTitle(texts(SensitivityFrame));
    for (QGroupBox *frame :
         {m_energyFrame, m_carbonFrame, m_lifetimeFrame, m_methodsFrame, m_sensitivityFrame})
        frame->setAccessibleName(frame->title());

    for (QGroupBox *frame :
         {m_energyFrame, m_carbonFrame, m_lifetimeFrame, m_methodsFrame, m_sensitivityFrame}) {
        for (const CaptionPlace &place : kCaptions) {
            if (auto *label = frame->findChild<QLabel *>(QLatin1String(place.name))) {
                label->setText(texts(place.text));
                label->setAccessibleName(texts(place.text));
            }
        }
        for (const ValuePlace &place : kValues) {
            if (auto *label = frame->findChild<QLabel *>(QLatin1String(place.name))) {
                QString name = texts(place.row);
                if (place.column)
                    name += QStringLiteral(", ") + texts(*place.column);
                label->setAccessibleName(name);
            }
        }
    }
    m_methodsTable->setHorizontalHeaderLabels({texts(MethodHeading), texts(YearlySavingHeading),
                                               texts(PaybackYearsHeading), texts(NpvHeading)});
    m_methodsTable->setAccessibleName(texts(MethodsFrame));
    m_cashFlowChart->setAccessibleName(texts(CumulativeCashFlow));
    m_methodsChart->setAccessibleName(texts(YearlySavingHeading));
    m_sensitivityChart->setAccessibleName(texts(SensitivityFrame));
}

void AnalysisPanels::show(const AnalysisView &view, const ProgramTexts &texts)
{
    const QLocale &locale = view.locale;
    const AnalysisResult &result = view.result;
    const auto figure = [&locale](const AnalysisFigure &f, int decimals) {
        return analysisFigureText(f, decimals, locale);
    };
    const auto money = [&view](const AnalysisFigure &f) {
        return analysisMoneyText(f, view.currency, view.locale);
    };

    const EnergyAnalysis &energy = result.energy;
    QWidget *frame = m_energyFrame;
    setValue(frame, "LblPresentDailyEnergyValue",
             figure(energy.presentDailyKWh, kDailyKWhDecimals));
    setValue(frame, "LblDriveDailyEnergyValue", figure(energy.driveDailyKWh, kDailyKWhDecimals));
    setValue(frame, "LblPresentYearlyEnergyValue",
             figure(energy.presentYearlyKWh, kYearlyKWhDecimals));
    setValue(frame, "LblDriveYearlyEnergyValue", figure(energy.driveYearlyKWh, kYearlyKWhDecimals));
    setValue(frame, "LblEnergySavedValue", figure(energy.savedYearlyKWh, kYearlyKWhDecimals));
    setValue(frame, "LblEnergySavedShareValue", figure(energy.savedPercent, kPercentDecimals));
    setValue(m_carbonFrame, "LblCo2AvoidedValue",
             figure(result.co2SavedTonnesPerYear, kTonnesDecimals));

    const LifetimeAnalysis &lifetime = result.lifetime;
    frame = m_lifetimeFrame;
    setValue(frame, "LblNetPresentValueValue", money(lifetime.npv));
    setValue(frame, "LblInternalRateOfReturnValue", figure(lifetime.irrPercent, kPercentDecimals));
    setValue(frame, "LblDiscountedPaybackValue",
             figure(lifetime.discountedPaybackYears, kYearsDecimals));
    setValue(frame, "LblLifetimeNetSavingValue", money(lifetime.lifetimeNetSaving));

    // Fans first, then pumps, as the method list has them; the project's method in bold.
    for (const MethodAnalysis &method : result.methods) {
        const int row = method.listIndex - 1;
        const QStringList cells {view.methodNames.value(row, method.column).trimmed(),
                                 money(method.yearlySaving),
                                 figure(method.paybackYears, kYearsDecimals), money(method.npv)};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                               : Qt::AlignRight | Qt::AlignVCenter);
            QFont font = arialFont(kCaptionPoints, method.projectMethod);
            item->setFont(font);
            if (method.projectMethod)
                item->setBackground(QColor(255, 224, 192));
            m_methodsTable->setItem(row, column, item);
        }
    }
    m_methodsTable->resizeColumnsToContents();
    m_methodsTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    replaceChart(m_cashFlowChart, cashFlowChart(view, texts));
    replaceChart(m_methodsChart, methodsChart(view, texts));
    replaceChart(m_sensitivityChart, sensitivityChart(view, texts));
}

} // namespace zorvane
