#include "tariff_panel.h"

#include "common/twips.h"
#include "localisation/program_texts.h"
#include "model/figure_text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace zorvane {

namespace {

using enum ProgramText;

constexpr double kFramePoints = 9.75;
constexpr double kTablePoints = 8.25;
constexpr double kValuePoints = 9.75;
constexpr int kPeakDecimals = 2;
constexpr int kRowHeightPixels = 22;

enum Column { HoursColumn, PresentColumn, DriveColumn, Columns };

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text); // items show their text as plain text
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

TariffPanel::TariffPanel(QWidget *parent)
{
    m_frame = new QGroupBox(parent);
    m_frame->setObjectName(QStringLiteral("FraTariff"));
    m_frame->setFont(arialFont(kFramePoints, true));
    auto *grid = new QGridLayout(m_frame);
    m_table = new QTableWidget(0, Columns, m_frame);
    m_table->setObjectName(QStringLiteral("TblPeriodCosts"));
    m_table->setFont(arialFont(kTablePoints));
    m_table->horizontalHeader()->setFont(arialFont(kTablePoints, true));
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeightPixels);
    m_table->setWordWrap(false);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->addWidget(m_table, 0, 0, 1, 2);
    m_demandCaption = new QLabel(m_frame);
    m_demandCaption->setObjectName(QStringLiteral("LblDemandSaving"));
    m_demandCaption->setTextFormat(Qt::PlainText);
    m_demandCaption->setFont(arialFont(kTablePoints));
    m_demandCaption->setWordWrap(true);
    m_demandValue = new QLabel(m_frame);
    m_demandValue->setObjectName(QStringLiteral("LblDemandSavingValue"));
    m_demandValue->setTextFormat(Qt::PlainText);
    m_demandValue->setFont(arialFont(kValuePoints, true));
    m_demandValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_demandValue->setFrameShape(QFrame::Box);
    m_demandValue->setMinimumWidth(100);
    grid->addWidget(m_demandCaption, 1, 0);
    grid->addWidget(m_demandValue, 1, 1);
    grid->setColumnStretch(0, 1);
    m_frame->hide();
}

void TariffPanel::setTexts(const ProgramTexts &texts)
{
    m_frame->setTitle(texts(PeriodCostFrame));
    m_frame->setAccessibleName(texts(PeriodCostFrame));
    m_table->setHorizontalHeaderLabels(
        {texts(PeriodHeading), texts(PresentMethodHeading), texts(InverterHeading)});
    m_table->setAccessibleName(texts(PeriodCostFrame));
}

void TariffPanel::show(const std::optional<TariffView> &view, const QString &currency,
                       const QLocale &locale, const ProgramTexts &texts)
{
    m_frame->setVisible(view.has_value());
    if (!view)
        return;
    const TariffResult &result = view->result;
    const auto money
        = [&](double amount) { return shownMoney(Figure::of(amount), currency, locale).text; };
    const auto peak = [&](double kw) { return decimalText(Figure::of(kw), kPeakDecimals, locale); };

    m_table->setRowCount(0);
    const auto addRow
        = [this](const QString &caption, const QString &present, const QString &drive) {
              const int row = m_table->rowCount();
              m_table->insertRow(row);
              m_table->setItem(row, HoursColumn, cell(caption, Qt::AlignLeft));
              m_table->setItem(row, PresentColumn, cell(present, Qt::AlignRight));
              m_table->setItem(row, DriveColumn, cell(drive, Qt::AlignRight));
          };
    const std::vector<PricePeriod> &periods = view->tariff.pricePeriods;
    for (std::size_t i = 0; i < periods.size(); ++i) {
        const double present
            = i < result.present.costPerPeriod.size() ? result.present.costPerPeriod[i] : 0.0;
        const double drive
            = i < result.drive.costPerPeriod.size() ? result.drive.costPerPeriod[i] : 0.0;
        addRow(texts(PeriodHours).arg(periods[i].hours.fromHour).arg(periods[i].hours.toHour),
               money(present), money(drive));
    }
    // The hours no period covers, at the energy rate; only when there are such hours.
    const std::array<int, kHoursInDay> byHour = periodIndexByHour(view->tariff);
    if (std::any_of(byHour.begin(), byHour.end(), [](int index) { return index < 0; }))
        addRow(texts(OtherHours), money(result.present.flatRateCost),
               money(result.drive.flatRateCost));
    addRow(texts(TariffEnergyCost), money(result.present.energyCost),
           money(result.drive.energyCost));
    if (view->tariff.demandCharge) {
        addRow(texts(TariffPeakKW), peak(result.present.peakKW), peak(result.drive.peakKW));
        addRow(texts(TariffDemandCost), money(result.present.demandCost),
               money(result.drive.demandCost));
    }
    int height = m_table->horizontalHeader()->height() + 2 * m_table->frameWidth();
    for (int row = 0; row < m_table->rowCount(); ++row)
        height += m_table->rowHeight(row);
    m_table->setMinimumHeight(height);
    m_table->setMaximumHeight(height);

    // The demand saving, worded as a penalty when the inverter's peak costs more.
    const bool demand = view->tariff.demandCharge.has_value();
    m_demandCaption->setVisible(demand);
    m_demandValue->setVisible(demand);
    const bool penalty = result.yearlyDemandSaving < 0;
    m_demandCaption->setText(texts(penalty ? YearlyDemandPenalty : YearlyDemandSaving));
    m_demandValue->setText(money(penalty ? -result.yearlyDemandSaving : result.yearlyDemandSaving));
    m_demandValue->setAccessibleName(m_demandCaption->text());
    m_demandValue->setAccessibleDescription(m_demandValue->text());
}

} // namespace zorvane
