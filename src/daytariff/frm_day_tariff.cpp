/*
 * The day-and-tariff screen is a fixed-size page inside a scroll area, with a day-types frame, a
 * price-period frame with an optional demand charge, a cost frame and a row of buttons. Day types
 * are kept as text entries, one shown at a time through the name, days and 24 flow boxes.
 * Switching tabs first copies the boxes back into the shown entry (storeShown) and then fills them
 * from the next one (showDayType). Almost every edit calls refresh(), which rebuilds the day types
 * and tariff from the text, feeds the chart and prices both sides or shows the first problem.
 * m_filling stops refresh and the tab handler while code fills the controls. accept() repeats the
 * checks, then marks and focuses the box at fault or emits accepted.
 */
#include "frm_day_tariff.h"

#include "common/keyboard_aids.h"
#include "common/twips.h"
#include "day_profile_chart.h"
#include "model/figure_text.h"
#include "model/number_text.h"
#include "model/project_tariff.h"
#include "model/tariff.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace zorvane {

namespace {

// Layout, in pixels at 96 dots per inch (placed as twips, like every screen).
constexpr int kClientWidthPixels = 840;
constexpr int kClientHeightPixels = 568;
constexpr int kChartLeftPixels = 8;
constexpr int kChartTopPixels = 84;
// The flow boxes sit 4 px under the chart, in line with its hour columns.
constexpr int kFlowBoxTopPixels = kChartTopPixels + DayProfileChart::kHeightPixels + 4;
// Two pixels narrower than an hour column; with the 1 px left offset below, this leaves a 1 px gap
// on each side of a box.
constexpr int kFlowBoxWidthPixels = DayProfileChart::kHourWidthPixels - 2;
constexpr int kRowPixels = 22;
// The smallest window: the day types' frame and the buttons' row of a 1366 x 768 screen at 150 %.
constexpr QSize kMinimumClientSize(480, 320);

constexpr double kFrameCaptionPoints = 12;
constexpr double kCaptionPoints = 8.25;
constexpr double kBoxPoints = 9;
constexpr double kFlowBoxPoints = 7.5;

constexpr int kFlowBoxMaxLength = 3; // "100"
constexpr int kNameMaxLength = 40;
constexpr int kNumberMaxLength = 8;

// Problems show in this red; showNote turns the same label black for plain notes.
const QColor kProblemRed(192, 0, 0);

// PeriodColumns is the count of the columns before it (3), used as the table's column count and as
// an array size.
enum PeriodColumn { FromColumn, ToColumn, PriceColumn, PeriodColumns };

// Pixels to the twips the layout helpers take.
void place(QWidget *widget, int left, int top, int width, int height)
{
    placeTwips(widget, left * kTwipsPerPixel, top * kTwipsPerPixel, width * kTwipsPerPixel,
               height * kTwipsPerPixel);
}

QLabel *newLabel(QWidget *parent, const QString &name, Qt::Alignment alignment, QRect pixels)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(arialFont(kCaptionPoints, true));
    label->setTextFormat(Qt::PlainText);
    // Labels are always centred vertically; the caller picks only the horizontal side.
    label->setAlignment(alignment | Qt::AlignVCenter);
    place(label, pixels.x(), pixels.y(), pixels.width(), pixels.height());
    return label;
}

QLineEdit *newBox(QWidget *parent, const QString &name, int maxLength, QRect pixels)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(arialFont(kBoxPoints));
    box->setMaxLength(maxLength);
    place(box, pixels.x(), pixels.y(), pixels.width(), pixels.height());
    return box;
}

QGroupBox *newFrame(QWidget *parent, const QString &name, QRect pixels)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(name);
    frame->setFont(arialFont(kFrameCaptionPoints, true));
    place(frame, pixels.x(), pixels.y(), pixels.width(), pixels.height());
    return frame;
}

QPushButton *newButton(QWidget *parent, const QString &name, QRect pixels)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFont(arialFont(kCaptionPoints, true));
    place(button, pixels.x(), pixels.y(), pixels.width(), pixels.height());
    return button;
}

QSpinBox *newHourBox(QWidget *parent, const QString &name, int lowest, int highest)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setFont(arialFont(kBoxPoints));
    box->setRange(lowest, highest);
    return box;
}

QString spoken(QString caption)
{
    // Drops the access-key marker for accessible names, so "&Add" is read as "Add".
    return caption.remove(u'&');
}

// A plain number as the boxes take it: digits with at most one decimal separator, the regional
// one taken as "." is; no sign, blank inside or grouping. Anything else reads as NaN, which the
// model's checks refuse as "not a number".
double plainNumber(const QString &text)
{
    // Accepts "12", "12.", "12.5" and ".5"; rejects "", "-1", "1 000" and "1.2.3". Only text that
    // matches reaches leadingNumber, so it never sees a sign or trailing text.
    static const QRegularExpression kPlain(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
    QString t = text.trimmed();
    // The regional separator is replaced before matching, so "2,5" in a comma locale matches as
    // 2.5. In a dot locale nothing changes, and a comma fails the match.
    t.replace(QLocale().decimalPoint(), QStringLiteral("."));
    if (!kPlain.match(t).hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    return leadingNumber(t);
}

// The step a flow box holds: 0, 10, ..., 100 % are steps 0..10; anything else is -1, which the
// model refuses as a step out of range.
int flowStepOf(const QString &text)
{
    // One to three digits only, so "-10", "10%" and "" give -1.
    static const QRegularExpression kDigits(QStringLiteral("^\\d{1,3}$"));
    const QString t = text.trimmed();
    if (!kDigits.match(t).hasMatch())
        return -1;
    const int percent = t.toInt();
    // With 10 % steps, "30" gives step 3; "35" (not a whole step) and "110" (above the top step)
    // both give -1.
    if (percent % kFlowStepPercent != 0 || percent > kTopFlowStep * kFlowStepPercent)
        return -1;
    return percent / kFlowStepPercent;
}

QString flowText(int step)
{
    return QString::number(step * kFlowStepPercent);
}

// Outside text shown in a tab: "&" is no access key there.
QString tabText(const QString &name)
{
    // Doubling the marker shows a name such as "A&B" as typed, instead of underlining B.
    return QString(name).replace(u'&', QStringLiteral("&&"));
}

} // namespace

FrmDayTariff::FrmDayTariff()
    : Screen(QStringLiteral("FrmDayTariff"), QStringLiteral("Day Types and Tariff"),
             kClientWidthPixels * kTwipsPerPixel, kClientHeightPixels * kTwipsPerPixel,
             rgb(170, 170, 170))
{
    // The controls keep their places on a page of the screen's size; where the desktop is
    // smaller (a large text scale), the window opens smaller and the page scrolls.
    const QSize pageSize = size();
    // The window may shrink to the minimum size but never grows past the page, which keeps its
    // fixed size.
    makeResizable(kMinimumClientSize, pageSize);
    setMaximumSize(pageSize);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("DayTariffScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab goes to the controls, which it scrolls to
    // The viewport paints no background of its own, so the window's grey shows behind the page.
    scroll->viewport()->setAutoFillBackground(false);
    m_page = new QWidget(scroll);
    m_page->setObjectName(QStringLiteral("DayTariffPage"));
    m_page->setFixedSize(pageSize);
    scroll->setWidget(m_page);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // setTexts runs last because it ends in refresh(), which reads widgets from all three frames
    // and the chart.
    buildDayTypes();
    buildPrices();
    buildCosts();
    buildButtons();
    setKeyboardOrder();
    setTexts(ProgramTexts());
}

FrmDayTariff::~FrmDayTariff() = default;

void FrmDayTariff::buildDayTypes()
{
    m_dayTypesFrame = newFrame(m_page, QStringLiteral("FraDayTypes"), QRect(8, 6, 824, 282));
    QGroupBox *frame = m_dayTypesFrame;
    m_tabs = new QTabBar(frame);
    m_tabs->setObjectName(QStringLiteral("TabDayTypes"));
    m_tabs->setFont(arialFont(kCaptionPoints, true));
    // Tabs keep their natural width instead of stretching across the bar, and no base line is
    // drawn under them.
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);
    place(m_tabs, 10, 22, 420, 26);
    m_addDayType = newButton(frame, QStringLiteral("CmdAddDayType"), QRect(440, 22, 180, 26));
    m_removeDayType = newButton(frame, QStringLiteral("CmdRemoveDayType"), QRect(628, 22, 180, 26));

    m_nameCaption
        = newLabel(frame, QStringLiteral("LblDayTypeName"), Qt::AlignRight, QRect(10, 56, 60, 22));
    m_name
        = newBox(frame, QStringLiteral("TxtDayTypeName"), kNameMaxLength, QRect(74, 56, 220, 22));
    m_nameCaption->setBuddy(m_name);
    m_daysCaption = newLabel(frame, QStringLiteral("LblDayTypeDays"), Qt::AlignRight,
                             QRect(300, 56, 130, 22));
    m_days
        = newBox(frame, QStringLiteral("TxtDayTypeDays"), kNumberMaxLength, QRect(434, 56, 70, 22));
    m_days->setAlignment(Qt::AlignHCenter);
    m_daysCaption->setBuddy(m_days);
    m_chartCaption
        = newLabel(frame, QStringLiteral("LblDayProfile"), Qt::AlignRight, QRect(520, 56, 288, 22));

    m_chart = new DayProfileChart(frame);
    m_chart->setObjectName(QStringLiteral("ChtDayProfile"));
    m_chart->move(kChartLeftPixels, kChartTopPixels);
    m_chartCaption->setBuddy(m_chart);

    for (int hour = 0; hour < kHoursInDay; ++hour) {
        // Hour h's box starts 1 px inside its chart column: hour 0 at 8 + 32 + 1 = 41, width 30,
        // ending at 71; hour 1 starts at 73.
        const int left = kChartLeftPixels + DayProfileChart::kAxisWidthPixels
            + DayProfileChart::kHourWidthPixels * hour + 1;
        QLineEdit *box
            = newBox(frame, QStringLiteral("TxtFlowAtHour%1").arg(hour), kFlowBoxMaxLength,
                     QRect(left, kFlowBoxTopPixels, kFlowBoxWidthPixels, 20));
        box->setFont(arialFont(kFlowBoxPoints, true));
        box->setAlignment(Qt::AlignHCenter);
        box->setTextMargins(0, 0, 0, 0);
        m_flowBoxes[std::size_t(hour)] = box;
        // textEdited fires only on typing, not on setText, so a chart edit written into a box
        // (chartEdited) does not come back here. textChanged fires on both and keeps the costs
        // current.
        connect(box, &QLineEdit::textEdited, this, [this, hour] { flowBoxEdited(hour); });
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!m_filling)
                refresh();
        });
    }

    // Adding, removing or selecting tabs in code also fires this, hence the m_filling guard.
    // storeShown must run while m_current still names the old tab, before showDayType moves it.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (m_filling)
            return;
        storeShown();
        showDayType(index);
        refresh();
    });
    connect(m_addDayType, &QPushButton::clicked, this, &FrmDayTariff::addDayType);
    connect(m_removeDayType, &QPushButton::clicked, this, &FrmDayTariff::removeDayType);
    // The tab caption follows the name as it is typed; with no day type shown (m_current < 0)
    // there is no tab to rename.
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString &name) {
        if (m_filling || m_current < 0)
            return;
        m_tabs->setTabText(m_current, tabText(name));
        refresh();
    });
    connect(m_days, &QLineEdit::textChanged, this, [this] {
        if (!m_filling)
            refresh();
    });
    connect(m_chart, &DayProfileChart::stepEdited, this, &FrmDayTariff::chartEdited);
}

void FrmDayTariff::buildPrices()
{
    m_pricesFrame = newFrame(m_page, QStringLiteral("FraPrices"), QRect(8, 294, 470, 228));
    QGroupBox *frame = m_pricesFrame;
    // The table starts with no rows. Each row's cells are widgets added by insertPeriodRow, and
    // the items themselves are never edited.
    m_periods = new QTableWidget(0, PeriodColumns, frame);
    m_periods->setObjectName(QStringLiteral("TblPricePeriods"));
    m_periods->setFont(arialFont(kBoxPoints));
    m_periods->horizontalHeader()->setFont(arialFont(kCaptionPoints, true));
    m_periods->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_periods->verticalHeader()->setDefaultSectionSize(24);
    m_periods->setSelectionMode(QAbstractItemView::NoSelection);
    m_periods->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the cell widgets' own chain instead of moving from cell to cell.
    m_periods->setTabKeyNavigation(false);
    place(m_periods, 10, 22, 450, 116);

    m_addPeriod = newButton(frame, QStringLiteral("CmdAddPeriod"), QRect(10, 142, 160, 24));
    m_removePeriod = newButton(frame, QStringLiteral("CmdRemovePeriod"), QRect(176, 142, 160, 24));
    connect(m_addPeriod, &QPushButton::clicked, this, &FrmDayTariff::addPeriod);
    connect(m_removePeriod, &QPushButton::clicked, this, &FrmDayTariff::removePeriod);

    m_demandOn = new QCheckBox(frame);
    m_demandOn->setObjectName(QStringLiteral("ChkDemandCharge"));
    m_demandOn->setFont(arialFont(kCaptionPoints, true));
    place(m_demandOn, 10, 172, 340, kRowPixels);
    m_demandCharge = newBox(frame, QStringLiteral("TxtDemandCharge"), kNumberMaxLength,
                            QRect(354, 172, 80, 22));
    m_demandCharge->setAlignment(Qt::AlignHCenter);
    m_demandFromCaption = newLabel(frame, QStringLiteral("LblDemandFrom"), Qt::AlignRight,
                                   QRect(10, 198, 200, kRowPixels));
    // Hours run from..to with to going up to 24, so {0, 24} is the whole day and a from value of
    // 24 is never offered.
    m_demandFrom = newHourBox(frame, QStringLiteral("SpnDemandFrom"), 0, kHoursInDay - 1);
    place(m_demandFrom, 214, 198, 56, kRowPixels);
    m_demandFromCaption->setBuddy(m_demandFrom);
    m_demandToCaption = newLabel(frame, QStringLiteral("LblDemandTo"), Qt::AlignHCenter,
                                 QRect(272, 198, 50, kRowPixels));
    m_demandTo = newHourBox(frame, QStringLiteral("SpnDemandTo"), 1, kHoursInDay);
    place(m_demandTo, 324, 198, 56, kRowPixels);
    m_demandToCaption->setBuddy(m_demandTo);

    // The demand boxes and their captions are usable only while the charge is switched on.
    connect(m_demandOn, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget *w : std::initializer_list<QWidget *> {
                 m_demandCharge, m_demandFrom, m_demandTo, m_demandFromCaption, m_demandToCaption})
            w->setEnabled(on);
        if (!m_filling)
            refresh();
    });
    connect(m_demandCharge, &QLineEdit::textChanged, this, [this] {
        if (!m_filling)
            refresh();
    });
    for (QSpinBox *box : {m_demandFrom, m_demandTo})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            if (!m_filling)
                refresh();
        });
}

void FrmDayTariff::buildCosts()
{
    m_costsFrame = newFrame(m_page, QStringLiteral("FraTariffCosts"), QRect(486, 294, 346, 228));
    QGroupBox *frame = m_costsFrame;
    // The side and row names build the object names; m_costs[row][side] follows this row order
    // (energy, demand, total, peak kW), which showCosts and setTexts index by number.
    const std::array<const char *, 2> sides {"Present", "Inverter"};
    const std::array<const char *, 4> rows {"EnergyCost", "DemandCost", "TotalCost", "PeakKW"};
    for (std::size_t side = 0; side < sides.size(); ++side) {
        m_sideHeadings[side]
            = newLabel(frame, QStringLiteral("LblHeading%1").arg(QLatin1String(sides[side])),
                       Qt::AlignRight, QRect(130 + 104 * int(side), 22, 100, kRowPixels));
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int top = 48 + 24 * int(row);
        m_rowCaptions[row] = newLabel(frame, QStringLiteral("Lbl%1").arg(QLatin1String(rows[row])),
                                      Qt::AlignLeft, QRect(10, top, 120, kRowPixels));
        for (std::size_t side = 0; side < sides.size(); ++side) {
            QLabel *value = newLabel(
                frame,
                QStringLiteral("Txt%1%2").arg(QLatin1String(sides[side]), QLatin1String(rows[row])),
                Qt::AlignRight, QRect(130 + 104 * int(side), top, 100, 20));
            value->setFont(arialFont(kBoxPoints));
            value->setAutoFillBackground(true);
            value->setFrameStyle(QFrame::Box | QFrame::Plain);
            QPalette pal = value->palette();
            pal.setColor(QPalette::Window, Qt::white);
            pal.setColor(QPalette::WindowText, Qt::black);
            value->setPalette(pal);
            m_costs[row][side] = value;
        }
    }
    // Four rows put the saving at 48 + 24 * 4 = 144. The problem label below starts at 172 and is
    // 220 - 172 = 48 px tall.
    const int savingTop = 48 + 24 * int(rows.size());
    m_savingCaption = newLabel(frame, QStringLiteral("LblTariffSaving"), Qt::AlignLeft,
                               QRect(10, savingTop, 220, kRowPixels));
    m_saving = newLabel(frame, QStringLiteral("TxtTariffSaving"), Qt::AlignRight,
                        QRect(234, savingTop, 100, 20));
    m_saving->setFont(arialFont(kBoxPoints, true));
    m_saving->setAutoFillBackground(true);
    m_saving->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The saving uses the first cost cell's white palette and black text.
    m_saving->setPalette(m_costs[0][0]->palette());
    m_problemLabel = newLabel(frame, QStringLiteral("LblTariffProblem"), Qt::AlignLeft,
                              QRect(10, savingTop + 28, 326, 220 - savingTop - 28));
    m_problemLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_problemLabel->setWordWrap(true);
    QPalette pal = m_problemLabel->palette();
    pal.setColor(QPalette::WindowText, kProblemRed);
    m_problemLabel->setPalette(pal);
}

void FrmDayTariff::buildButtons()
{
    m_ok = newButton(m_page, QStringLiteral("CmdOk"), QRect(8, 530, 120, 30));
    m_cancel = newButton(m_page, QStringLiteral("CmdCancel"), QRect(136, 530, 120, 30));
    m_importLog = newButton(m_page, QStringLiteral("CmdImportLog"), QRect(652, 530, 180, 30));
    // As default button, OK is pressed by Enter in any of the boxes.
    m_ok->setDefault(true);
    // The button stays disabled until setImportAvailable(true).
    m_importLog->setEnabled(false);
    connect(m_ok, &QPushButton::clicked, this, &FrmDayTariff::accept);
    connect(m_cancel, &QPushButton::clicked, this, &FrmDayTariff::cancelled);
    connect(m_importLog, &QPushButton::clicked, this, &FrmDayTariff::importLogRequested);
}

// Each widget passed to chain is linked after the one before it, giving one Tab path from the tabs
// down to the buttons.
void FrmDayTariff::setKeyboardOrder()
{
    QWidget *previous = nullptr;
    auto chain = [&previous](QWidget *next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (QWidget *w : std::initializer_list<QWidget *> {m_tabs, m_addDayType, m_removeDayType,
                                                        m_name, m_days, m_chart})
        chain(w);
    // The flow boxes follow the chart in hour order, 0 to 23.
    for (QLineEdit *box : m_flowBoxes)
        chain(box);
    // The period rows' boxes join the chain as they are made (insertPeriodRow).
    for (QWidget *w : std::initializer_list<QWidget *> {m_periods, m_addPeriod, m_removePeriod,
                                                        m_demandOn, m_demandCharge, m_demandFrom,
                                                        m_demandTo, m_ok, m_cancel, m_importLog})
        chain(w);
}

// Rewrites every caption and accessible name from texts and keeps texts for the messages that
// refresh and the checks build later.
void FrmDayTariff::setTexts(const ProgramTexts &texts)
{
    using enum ProgramText;
    m_texts = texts;
    setWindowTitle(texts(DayTariffTitle));
    m_dayTypesFrame->setTitle(texts(DayTypesFrame));
    m_dayTypesFrame->setAccessibleName(texts(DayTypesFrame));
    m_tabs->setAccessibleName(texts(DayTypesFrame));
    m_addDayType->setText(texts(DayTypeAdd));
    m_removeDayType->setText(texts(DayTypeRemove));
    m_nameCaption->setText(texts(DayTypeName));
    m_name->setAccessibleName(texts(DayTypeName));
    m_daysCaption->setText(texts(DayTypeDays));
    m_days->setAccessibleName(texts(DayTypeDays));
    m_chartCaption->setText(texts(DayTypeChart));
    m_chart->setHourWording(texts(NameProfileHour));
    // Hour 7's box gets NameFlowAtHour with 7 and 8 filled in.
    for (int hour = 0; hour < kHoursInDay; ++hour)
        m_flowBoxes[std::size_t(hour)]->setAccessibleName(
            texts(NameFlowAtHour).arg(hour).arg(hour + 1));

    m_pricesFrame->setTitle(texts(PricesFrame));
    m_pricesFrame->setAccessibleName(texts(PricesFrame));
    m_periods->setHorizontalHeaderLabels({texts(PeriodFrom), texts(PeriodTo), texts(PeriodPrice)});
    m_periods->setAccessibleName(texts(PricesFrame));
    // Rows made earlier get their names again in the new language; removePeriod also calls this to
    // renumber the rows.
    for (int row = 0; row < m_periods->rowCount(); ++row) {
        const std::array<ProgramText, PeriodColumns> names {PeriodFrom, PeriodTo, PeriodPrice};
        for (int column = 0; column < PeriodColumns; ++column) {
            if (QWidget *cell = m_periods->cellWidget(row, column))
                cell->setAccessibleName(
                    QStringLiteral("%1 %2").arg(texts(names[std::size_t(column)])).arg(row + 1));
        }
    }
    m_addPeriod->setText(texts(PeriodAdd));
    m_removePeriod->setText(texts(PeriodRemove));
    m_demandOn->setText(texts(DemandChargeOn));
    m_demandOn->setAccessibleName(spoken(texts(DemandChargeOn)));
    m_demandCharge->setAccessibleName(spoken(texts(DemandChargeOn)));
    m_demandFromCaption->setText(texts(DemandFrom));
    m_demandFrom->setAccessibleName(texts(DemandFrom));
    m_demandToCaption->setText(texts(DemandTo));
    // The to-box's name carries the from caption as well, so it makes sense when read on its own.
    m_demandTo->setAccessibleName(texts(DemandFrom) + u' ' + texts(DemandTo));

    m_costsFrame->setTitle(texts(TariffCostsFrame));
    m_costsFrame->setAccessibleName(texts(TariffCostsFrame));
    m_sideHeadings[0]->setText(texts(PresentMethodHeading));
    m_sideHeadings[1]->setText(texts(InverterHeading));
    const std::array<ProgramText, 4> rows {TariffEnergyCost, TariffDemandCost, TariffTotalCost,
                                           TariffPeakKW};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        m_rowCaptions[row]->setText(texts(rows[row]));
        for (std::size_t side = 0; side < 2; ++side)
            m_costs[row][side]->setAccessibleName(texts(rows[row]) + QStringLiteral(", ")
                                                  + m_sideHeadings[side]->text());
    }
    m_savingCaption->setText(texts(YearlySavingHeading));
    m_saving->setAccessibleName(texts(YearlySavingHeading));
    m_problemLabel->setAccessibleName(texts(TariffCostsFrame));

    m_ok->setText(texts(PlantOk));
    m_cancel->setText(texts(PlantCancel));
    m_importLog->setText(texts(ImportLog));
    // The accessible names copy the captions set just above, so this must follow those setText
    // calls.
    for (QPushButton *button :
         {m_addDayType, m_removeDayType, m_addPeriod, m_removePeriod, m_ok, m_cancel, m_importLog})
        button->setAccessibleName(spoken(button->text()));
    // The chart's name includes the shown day type's name, or its number when the name is blank.
    if (m_current >= 0)
        m_chart->setAccessibleName(texts(NameProfileChart).arg(dayTypeName(m_current)));
    refresh();
}

void FrmDayTariff::setImportAvailable(bool available)
{
    m_importLog->setEnabled(available);
}

void FrmDayTariff::open(const DayTariffScreenInput &input)
{
    m_input = input;
    // A refusal mark left from an earlier visit is cleared before the new project is shown.
    if (QWidget *marked = marks().refused())
        marks().markRefusal(marked, std::nullopt);
    // While filling, each setText or setValue would otherwise call refresh() on half-built rows.
    m_filling = true;
    m_periods->setRowCount(0);
    for (const PricePeriod &period : input.project.tariff.pricePeriods)
        insertPeriodRow(period, numberText(period.pricePerKWh));
    const std::optional<DemandCharge> &demand = input.project.tariff.demandCharge;
    // Without a demand charge the boxes show a default DemandCharge's hours and a charge of "0",
    // disabled.
    const DemandCharge shown = demand.value_or(DemandCharge {});
    m_demandCharge->setText(demand ? numberText(shown.chargePerKWMonth) : QStringLiteral("0"));
    m_demandFrom->setValue(shown.hours.fromHour);
    m_demandTo->setValue(shown.hours.toHour);
    m_demandOn->setChecked(demand.has_value());
    // setChecked emits toggled only when the state changes, so the boxes are enabled or disabled
    // here as well.
    for (QWidget *w : std::initializer_list<QWidget *> {m_demandCharge, m_demandFrom, m_demandTo,
                                                        m_demandFromCaption, m_demandToCaption})
        w->setEnabled(demand.has_value());
    m_filling = false;
    // replaceDayTypes ends in refresh(), so the prices and day types are computed together once.
    replaceDayTypes(input.project.dayTypes);
}

void FrmDayTariff::replaceDayTypes(const DayTypes &dayTypes)
{
    m_entries.clear();
    for (const DayType &dayType : dayTypes) {
        // Day types past kMaxDayTypes are dropped without notice.
        if (int(m_entries.size()) == kMaxDayTypes)
            break;
        DayTypeEntry entry;
        entry.name = dayType.name;
        // Entries hold the values as text, the form the boxes show and storeShown writes back.
        entry.days = numberText(dayType.daysPerYear);
        for (int hour = 0; hour < kHoursInDay; ++hour)
            entry.flows[std::size_t(hour)] = flowText(dayType.flowSteps[std::size_t(hour)]);
        m_entries.push_back(entry);
    }
    // Tabs change under m_filling; otherwise currentChanged would storeShown the old boxes into
    // the new entries.
    m_filling = true;
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    for (const DayTypeEntry &entry : m_entries)
        m_tabs->addTab(tabText(entry.name));
    m_filling = false;
    m_current = -1;
    // With no day types, -1 shows empty, disabled boxes.
    showDayType(m_entries.empty() ? -1 : 0);
    refresh();
}

QString FrmDayTariff::dayTypeName(int index) const
{
    if (index < 0 || index >= int(m_entries.size()))
        return {};
    // For the shown day type the live box wins over the entry, which may not have been stored yet.
    const QString name = index == m_current ? m_name->text() : m_entries[std::size_t(index)].name;
    // A blank name falls back to the 1-based number, so an unnamed third day type reads "3".
    return name.trimmed().isEmpty() ? QString::number(index + 1) : name;
}

void FrmDayTariff::showDayType(int index)
{
    m_filling = true;
    m_current = index;
    const bool any = index >= 0 && index < int(m_entries.size());
    // An index out of range shows a default entry, so the boxes empty.
    const DayTypeEntry entry = any ? m_entries[std::size_t(index)] : DayTypeEntry {};
    // Selecting the tab here runs under m_filling, so the tab handler neither stores nor reshows.
    if (any)
        m_tabs->setCurrentIndex(index);
    m_name->setText(entry.name);
    m_days->setText(entry.days);
    std::array<int, kHoursInDay> steps {};
    for (int hour = 0; hour < kHoursInDay; ++hour) {
        m_flowBoxes[std::size_t(hour)]->setText(entry.flows[std::size_t(hour)]);
        // With no day type every step is -1, which the chart draws as no bar; an unreadable box
        // also gives -1 for its hour.
        steps[std::size_t(hour)] = any ? flowStepOf(entry.flows[std::size_t(hour)]) : -1;
    }
    m_chart->setSteps(steps);
    for (QWidget *w :
         std::initializer_list<QWidget *> {m_tabs, m_name, m_days, m_chart, m_removeDayType})
        w->setEnabled(any);
    for (QLineEdit *box : m_flowBoxes)
        box->setEnabled(any);
    // Add stays enabled only below kMaxDayTypes, even while nothing is shown.
    m_addDayType->setEnabled(int(m_entries.size()) < kMaxDayTypes);
    m_chart->setAccessibleName(any ? m_texts(ProgramText::NameProfileChart).arg(dayTypeName(index))
                                   : m_texts(ProgramText::DayTypeChart));
    m_filling = false;
}

// Copies the boxes back as raw text, including refused entries, so a problem is reported later
// instead of being lost on a tab switch.
void FrmDayTariff::storeShown()
{
    if (m_current < 0 || m_current >= int(m_entries.size()))
        return;
    DayTypeEntry &entry = m_entries[std::size_t(m_current)];
    entry.name = m_name->text();
    entry.days = m_days->text();
    for (int hour = 0; hour < kHoursInDay; ++hour)
        entry.flows[std::size_t(hour)] = m_flowBoxes[std::size_t(hour)]->text();
}

void FrmDayTariff::addDayType()
{
    if (int(m_entries.size()) >= kMaxDayTypes)
        return;
    // Stored first, so the copy below takes the shown day type's latest flows.
    storeShown();
    DayTypeEntry entry;
    // Numbered after the existing ones: with two day types, the new one gets 3.
    entry.name = m_texts(ProgramText::DayTypeNewName).arg(m_entries.size() + 1);
    if (m_current >= 0) {
        // A copy of the day type shown, with no days yet: the usual start of a weekend day.
        entry.flows = m_entries[std::size_t(m_current)].flows;
        entry.days = QStringLiteral("0");
    } else {
        // The first day type takes the project's operating days, at full flow all day.
        const double operation = leadingNumber(m_input.project.operation);
        // An operation value not above 0 falls back to kMaxOperationDays.
        entry.days = operation > 0 ? numberText(operation) : numberText(kMaxOperationDays);
        entry.flows.fill(flowText(kTopFlowStep));
    }
    m_entries.push_back(entry);
    // The first tab added becomes current and emits currentChanged; the guard keeps the handler
    // out until showDayType below.
    m_filling = true;
    m_tabs->addTab(tabText(entry.name));
    m_filling = false;
    showDayType(int(m_entries.size()) - 1);
    refresh();
    m_name->setFocus(Qt::OtherFocusReason);
    m_name->selectAll();
}

void FrmDayTariff::removeDayType()
{
    if (m_current < 0 || m_current >= int(m_entries.size()))
        return;
    const int removed = m_current;
    // The shown day type's boxes are discarded with it; nothing is stored first.
    m_entries.erase(m_entries.begin() + removed);
    m_filling = true;
    m_tabs->removeTab(removed);
    m_filling = false;
    m_current = -1;
    // The neighbour takes its place: removing index 2 of 3 shows index 1, and removing index 0 of
    // 3 shows the new index 0.
    showDayType(m_entries.empty() ? -1 : std::min(removed, int(m_entries.size()) - 1));
    refresh();
    (m_entries.empty() ? static_cast<QWidget *>(m_addDayType) : m_tabs)
        ->setFocus(Qt::OtherFocusReason);
}

// Adds one row of from, to and price widgets at the bottom. Callers set m_filling around it so the
// widgets' first values do not each refresh.
void FrmDayTariff::insertPeriodRow(const PricePeriod &period, const QString &priceText)
{
    const int row = m_periods->rowCount();
    m_periods->insertRow(row);
    QSpinBox *from
        = newHourBox(m_periods, QStringLiteral("SpnPeriodFrom%1").arg(row), 0, kHoursInDay - 1);
    QSpinBox *to = newHourBox(m_periods, QStringLiteral("SpnPeriodTo%1").arg(row), 1, kHoursInDay);
    auto *price = new QLineEdit(m_periods);
    price->setObjectName(QStringLiteral("TxtPeriodPrice%1").arg(row));
    price->setFont(arialFont(kBoxPoints));
    price->setMaxLength(kNumberMaxLength);
    price->setAlignment(Qt::AlignHCenter);
    from->setValue(period.hours.fromHour);
    to->setValue(period.hours.toHour);
    price->setText(priceText);
    m_periods->setCellWidget(row, FromColumn, from);
    m_periods->setCellWidget(row, ToColumn, to);
    m_periods->setCellWidget(row, PriceColumn, price);
    for (QSpinBox *box : {from, to})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            if (!m_filling)
                refresh();
        });
    connect(price, &QLineEdit::textChanged, this, [this] {
        if (!m_filling)
            refresh();
    });
    // Keyboard order: the rows' boxes before the buttons under the table.
    QWidget *before = row == 0 ? static_cast<QWidget *>(m_periods)
                               : m_periods->cellWidget(row - 1, PriceColumn);
    setTabOrder(before, from);
    setTabOrder(from, to);
    setTabOrder(to, price);
    setTabOrder(price, m_addPeriod);
    const std::array<ProgramText, PeriodColumns> names {
        ProgramText::PeriodFrom, ProgramText::PeriodTo, ProgramText::PeriodPrice};
    // Cells are named like "From 1": the column caption and the 1-based row.
    for (int column = 0; column < PeriodColumns; ++column)
        m_periods->cellWidget(row, column)
            ->setAccessibleName(
                QStringLiteral("%1 %2").arg(m_texts(names[std::size_t(column)])).arg(row + 1));
}

void FrmDayTariff::addPeriod()
{
    // A new period takes the hours no period covers, from where the last one ends (the whole day
    // for the first); with every hour covered, the hour after the last period.
    const int rows = m_periods->rowCount();
    // An hour with an index of 0 or more belongs to a period; the loop below looks only for hours
    // with none.
    const std::array<int, kHoursInDay> byHour = periodIndexByHour(tariff());
    int start = 0;
    // The search starts where the last row ends; a last to of 24 wraps to 0.
    if (rows > 0)
        start = qobject_cast<QSpinBox *>(m_periods->cellWidget(rows - 1, ToColumn))->value()
            % kHoursInDay;
    PricePeriod period;
    // Kept when every hour is covered: for a last row ending at 17, the new period is 17..18.
    period.hours = {start, start + 1};
    for (int offset = 0; offset < kHoursInDay; ++offset) {
        const int from = (start + offset) % kHoursInDay;
        if (byHour[std::size_t(from)] >= 0)
            continue;
        int to = from + 1;
        // Grows the free run past midnight until a covered hour or a full turn. Example: one
        // period 7..17 gives start 17; hours 17..23 and 0..6 are free, to stops at 31 (hour 7),
        // and the period becomes 17..7.
        while (to % kHoursInDay != from && byHour[std::size_t(to % kHoursInDay)] < 0)
            ++to;
        // With no periods at all, to reaches 24 from 0, so the whole day is free.
        if (to - from >= kHoursInDay)
            period.hours = {0, kHoursInDay}; // the whole day is free
        else
            period.hours = {from, to > kHoursInDay ? to - kHoursInDay : to};
        break;
    }
    // A new period's price starts at the project's energy rate text, or "0" when that is blank.
    const QString rate = m_input.project.energyRate.trimmed();
    m_filling = true;
    insertPeriodRow(period, rate.isEmpty() ? QStringLiteral("0") : rate);
    m_filling = false;
    refresh();
    // rows was the row count before the insert, so it indexes the new row.
    m_periods->cellWidget(rows, FromColumn)->setFocus(Qt::OtherFocusReason);
}

void FrmDayTariff::removePeriod()
{
    const int rows = m_periods->rowCount();
    if (rows == 0)
        return;
    // The row whose box had the focus last, else the last row.
    int row = rows - 1;
    for (int r = 0; r < rows; ++r) {
        for (int column = 0; column < PeriodColumns; ++column) {
            // A box may match in several rows only once, so the last match decides; with no match
            // the last row goes.
            if (m_periods->cellWidget(r, column) == marks().focusTarget())
                row = r;
        }
    }
    m_periods->removeRow(row);
    // Names and accessible names follow the rows' new numbers.
    for (int r = 0; r < m_periods->rowCount(); ++r) {
        m_periods->cellWidget(r, FromColumn)
            ->setObjectName(QStringLiteral("SpnPeriodFrom%1").arg(r));
        m_periods->cellWidget(r, ToColumn)->setObjectName(QStringLiteral("SpnPeriodTo%1").arg(r));
        m_periods->cellWidget(r, PriceColumn)
            ->setObjectName(QStringLiteral("TxtPeriodPrice%1").arg(r));
    }
    // setTexts renames the remaining cells by their new row numbers and ends in refresh(), so the
    // costs drop the removed period.
    setTexts(m_texts);
    m_removePeriod->setFocus(Qt::OtherFocusReason);
}

void FrmDayTariff::flowBoxEdited(int hour)
{
    // With no day type shown the flow boxes are disabled, and nothing is drawn.
    if (m_current < 0)
        return;
    std::array<int, kHoursInDay> steps = m_chart->steps();
    // Only the bar of the typed hour changes; text that is not a whole step clears that bar (-1)
    // until it is corrected.
    steps[std::size_t(hour)] = flowStepOf(m_flowBoxes[std::size_t(hour)]->text());
    m_chart->setSteps(steps);
}

void FrmDayTariff::chartEdited(int hour, int step)
{
    QLineEdit *box = m_flowBoxes[std::size_t(hour)];
    // setText does not emit textEdited, so flowBoxEdited does not run again for this change.
    box->setText(flowText(step)); // refreshes through textChanged
    // A chart edit always writes a whole step, so a refusal mark on this box no longer holds.
    if (marks().refused() == box)
        marks().markRefusal(box, std::nullopt);
}

DayTypes FrmDayTariff::dayTypes() const
{
    DayTypes dayTypes;
    // The shown day type is read from its live boxes, so no storeShown is needed before pricing or
    // checking.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const bool shown = int(i) == m_current;
        DayType dayType;
        dayType.name = shown ? m_name->text() : m_entries[i].name;
        // Unreadable days become NaN and unreadable flows -1, both of which the model's checks
        // refuse.
        dayType.daysPerYear = plainNumber(shown ? m_days->text() : m_entries[i].days);
        for (int hour = 0; hour < kHoursInDay; ++hour) {
            const QString flow = shown ? m_flowBoxes[std::size_t(hour)]->text()
                                       : m_entries[i].flows[std::size_t(hour)];
            dayType.flowSteps[std::size_t(hour)] = flowStepOf(flow);
        }
        dayTypes.push_back(dayType);
    }
    return dayTypes;
}

Tariff FrmDayTariff::tariff() const
{
    Tariff tariff;
    // One period per row in row order, so a TariffProblem's index is the row it names.
    for (int row = 0; row < m_periods->rowCount(); ++row) {
        PricePeriod period;
        period.hours.fromHour
            = qobject_cast<QSpinBox *>(m_periods->cellWidget(row, FromColumn))->value();
        period.hours.toHour
            = qobject_cast<QSpinBox *>(m_periods->cellWidget(row, ToColumn))->value();
        period.pricePerKWh = plainNumber(
            qobject_cast<QLineEdit *>(m_periods->cellWidget(row, PriceColumn))->text());
        tariff.pricePeriods.push_back(period);
    }
    // Switched off, the tariff has no demand charge at all; the boxes' values are ignored.
    if (m_demandOn->isChecked()) {
        DemandCharge demand;
        demand.chargePerKWMonth = plainNumber(m_demandCharge->text());
        demand.hours = {m_demandFrom->value(), m_demandTo->value()};
        tariff.demandCharge = demand;
    }
    return tariff;
}

QString FrmDayTariff::problemText() const
{
    return m_problem;
}

void FrmDayTariff::refresh()
{
    // refresh can be reached before every frame is built; until the chart, problem label and table
    // exist it does nothing.
    if (!m_chart || !m_problemLabel || !m_periods)
        return;
    const DayTypes days = dayTypes();
    const Tariff prices = tariff();

    std::vector<HourBand> bands;
    for (int row = 0; row < m_periods->rowCount(); ++row) {
        const auto *price = qobject_cast<QLineEdit *>(m_periods->cellWidget(row, PriceColumn));
        // Currency units "EUR" and price "0.12" give "EUR 0.12"; trimming removes the leading
        // blank when there are no units.
        const QString label = m_input.project.currencyUnits + u' ' + price->text().trimmed();
        // The price periods were built from the same rows in the same order, so row indexes them
        // directly.
        bands.push_back({prices.pricePeriods[std::size_t(row)].hours, label.trimmed()});
    }
    m_chart->setBands(std::move(bands));
    m_chart->setDemandHours(
        prices.demandCharge ? std::optional<HourSpan>(prices.demandCharge->hours) : std::nullopt);
    if (m_current >= 0)
        m_chart->setAccessibleName(
            m_texts(ProgramText::NameProfileChart).arg(dayTypeName(m_current)));

    if (days.empty()) {
        // Nothing to price: the tariff's own refusals still count.
        showCosts(std::nullopt);
        if (const std::optional<TariffProblem> problem = checkTariff(prices))
            showProblem(tariffProblemText(*problem), tariffProblemControl(*problem));
        else
            showNote(m_texts(ProgramText::DayTypesNone));
        return;
    }
    ProjectRecord project = m_input.project;
    project.dayTypes = days;
    project.tariff = prices;
    const std::optional<TariffInput> input = tariffInputOf(project, m_input.curveRows);
    if (!input) {
        // No curves to price with; the entries of this screen are still checked.
        showCosts(std::nullopt);
        // Day types are checked before the tariff, the same order accept() uses, so the message
        // matches what OK would refuse.
        if (const std::optional<DayTypeProblem> problem = checkDayTypes(days))
            showProblem(dayTypeProblemText(*problem), dayTypeProblemControl(*problem));
        else if (const std::optional<TariffProblem> refusal = checkTariff(prices))
            showProblem(tariffProblemText(*refusal), tariffProblemControl(*refusal));
        else
            showNote(m_texts(ProgramText::TariffNeedsProject));
        return;
    }
    const TariffOutcome outcome = calculateTariff(*input);
    if (const auto *result = std::get_if<TariffResult>(&outcome)) {
        showCosts(*result);
        // A priced result clears the message and any refusal mark.
        showProblem(QString(), nullptr);
    } else if (const auto *problem = std::get_if<DayTypeProblem>(&outcome)) {
        showCosts(std::nullopt);
        showProblem(dayTypeProblemText(*problem), dayTypeProblemControl(*problem));
    } else {
        const TariffProblem &refusal = std::get<TariffProblem>(outcome);
        showCosts(std::nullopt);
        showProblem(tariffProblemText(refusal), tariffProblemControl(refusal));
    }
}

void FrmDayTariff::showCosts(const std::optional<TariffResult> &result)
{
    const QLocale locale;
    const QString currency = m_input.project.currencyUnits;
    // With no result both sides are null and every cell is emptied.
    const std::array<const TariffSideCost *, 2> sides {result ? &result->present : nullptr,
                                                       result ? &result->drive : nullptr};
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const TariffSideCost *cost = sides[side];
        m_costs[0][side]->setText(
            cost ? shownMoney(Figure::of(cost->energyCost), currency, locale).text : QString());
        m_costs[1][side]->setText(
            cost ? shownMoney(Figure::of(cost->demandCost), currency, locale).text : QString());
        m_costs[2][side]->setText(
            cost ? shownMoney(Figure::of(cost->yearlyCost()), currency, locale).text : QString());
        // Peak power is shown with two decimals and no currency.
        m_costs[3][side]->setText(cost ? decimalText(Figure::of(cost->peakKW), 2, locale)
                                       : QString());
        for (auto &row : m_costs)
            row[side]->setAccessibleDescription(row[side]->text());
    }
    m_saving->setText(result ? shownMoney(Figure::of(result->yearlySaving), currency, locale).text
                             : QString());
    m_saving->setAccessibleDescription(m_saving->text());
}

void FrmDayTariff::showNote(const QString &text)
{
    // showProblem sets the label red and clears any refusal mark; the colour is then turned back
    // to black for a note.
    showProblem(text, nullptr);
    QPalette pal = m_problemLabel->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    m_problemLabel->setPalette(pal);
}

void FrmDayTariff::showProblem(const QString &text, QWidget *atFault)
{
    QPalette pal = m_problemLabel->palette();
    pal.setColor(QPalette::WindowText, kProblemRed);
    m_problemLabel->setPalette(pal);
    m_problem = text;
    m_problemLabel->setText(text);
    m_problemLabel->setAccessibleDescription(text);
    m_problemControl = atFault;
    // A mark left from a refused OK goes once its box is right.
    if (QWidget *marked = marks().refused(); marked && marked != atFault)
        marks().markRefusal(marked, std::nullopt);
}

void FrmDayTariff::accept()
{
    const DayTypes days = dayTypes();
    const Tariff prices = tariff();
    QString text;
    QWidget *atFault = nullptr;
    int dayTypeAtFault = -1;
    // An empty list of day types skips the day-type check, so OK with no day types is refused only
    // by tariff problems.
    if (!days.empty()) {
        if (const std::optional<DayTypeProblem> problem = checkDayTypes(days)) {
            text = dayTypeProblemText(*problem);
            dayTypeAtFault = problem->dayType;
            // A problem in a hidden day type brings it to the front, so its boxes exist to be
            // marked. storeShown keeps the current edits, since selecting the tab here skips the
            // tab handler.
            if (dayTypeAtFault >= 0 && dayTypeAtFault != m_current) {
                storeShown();
                showDayType(dayTypeAtFault);
            }
            // Asked after the switch, so m_current already names the day type at fault.
            atFault = dayTypeProblemControl(*problem);
        }
    }
    if (text.isEmpty()) {
        if (const std::optional<TariffProblem> problem = checkTariff(prices)) {
            text = tariffProblemText(*problem);
            atFault = tariffProblemControl(*problem);
        }
    }
    if (!text.isEmpty()) {
        // refresh shows the same message in the label before the box is marked.
        refresh();
        if (atFault) {
            // When no box is at fault, the message in the label is the only sign of the refusal.
            marks().markRefusal(atFault, text);
            atFault->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    Q_EMIT accepted(days, prices);
}

QString FrmDayTariff::dayTypeProblemText(const DayTypeProblem &problem) const
{
    using enum ProgramText;
    // A blank name reads as the day type's number, from dayTypeName.
    const QString name = dayTypeName(problem.dayType);
    switch (problem.reason) {
    case DayTypeRefusal::NoDayTypes:
        return m_texts(DayTypesNone);
    case DayTypeRefusal::TooManyDayTypes:
        return m_texts(RefuseTooManyDayTypes).arg(kMaxDayTypes);
    case DayTypeRefusal::EmptyName:
        // The name is blank here, so the 1-based number stands in for it.
        return m_texts(RefuseDayTypeName).arg(problem.dayType + 1);
    case DayTypeRefusal::InvalidDays:
        return m_texts(RefuseDayTypeDays).arg(name);
    case DayTypeRefusal::TooFewDaysInTotal:
        return m_texts(RefuseTooFewDays);
    case DayTypeRefusal::TooManyDaysInTotal:
        return m_texts(RefuseTooManyDays).arg(numberText(kMaxOperationDays));
    case DayTypeRefusal::FlowStepOutOfRange:
        return m_texts(RefuseFlowStep).arg(name).arg(problem.hour);
    }
    return {};
}

QString FrmDayTariff::tariffProblemText(const TariffProblem &problem) const
{
    using enum ProgramText;
    // Periods are counted from 1 in messages: index 0 is "period 1".
    const int period = problem.index + 1;
    switch (problem.reason) {
    case TariffRefusal::PeriodHourOutOfRange:
        return m_texts(RefusePeriodHours).arg(period);
    case TariffRefusal::EmptyPeriod:
        return m_texts(RefuseEmptyPeriod).arg(period);
    case TariffRefusal::PeriodsOverlap:
        return m_texts(RefusePeriodsOverlap).arg(period);
    case TariffRefusal::InvalidPrice:
        return m_texts(RefusePeriodPrice).arg(period);
    case TariffRefusal::DemandHourOutOfRange:
        return m_texts(RefuseDemandHours);
    case TariffRefusal::EmptyDemandWindow:
        return m_texts(RefuseEmptyDemandWindow);
    case TariffRefusal::InvalidDemandCharge:
        return m_texts(RefuseDemandCharge);
    case TariffRefusal::InvalidFlatRate:
    // These refusals concern project values this screen does not edit, so they all point the user
    // to the project.
    case TariffRefusal::InvalidLoadPower:
    case TariffRefusal::InvalidPresentCurveValue:
    case TariffRefusal::InvalidDriveCurveValue:
        return m_texts(TariffNeedsProject);
    }
    return {};
}

QWidget *FrmDayTariff::dayTypeProblemControl(const DayTypeProblem &problem) const
{
    // Only the day type shown has boxes; the totals are the days box's business.
    const bool shown = problem.dayType == m_current || problem.dayType < 0;
    // With no day type open there is no box to mark.
    if (!shown || m_current < 0)
        return nullptr;
    switch (problem.reason) {
    case DayTypeRefusal::EmptyName:
        return m_name;
    case DayTypeRefusal::InvalidDays:
    case DayTypeRefusal::TooFewDaysInTotal:
    case DayTypeRefusal::TooManyDaysInTotal:
        return m_days;
    case DayTypeRefusal::FlowStepOutOfRange:
        // An hour out of 0..23 has no box, so nothing is marked.
        return problem.hour >= 0 && problem.hour < kHoursInDay
            ? m_flowBoxes[std::size_t(problem.hour)]
            : nullptr;
    case DayTypeRefusal::NoDayTypes:
    case DayTypeRefusal::TooManyDayTypes:
        break;
    }
    return nullptr;
}

QWidget *FrmDayTariff::tariffProblemControl(const TariffProblem &problem) const
{
    switch (problem.reason) {
    case TariffRefusal::PeriodHourOutOfRange:
    case TariffRefusal::EmptyPeriod:
    case TariffRefusal::PeriodsOverlap:
        // Every hour problem of a period is marked on its from box; an index outside the table
        // marks nothing.
        return problem.index >= 0 && problem.index < m_periods->rowCount()
            ? m_periods->cellWidget(problem.index, FromColumn)
            : nullptr;
    case TariffRefusal::InvalidPrice:
        return problem.index >= 0 && problem.index < m_periods->rowCount()
            ? m_periods->cellWidget(problem.index, PriceColumn)
            : nullptr;
    case TariffRefusal::DemandHourOutOfRange:
    case TariffRefusal::EmptyDemandWindow:
        // Both demand-hour problems are marked on the from box.
        return m_demandFrom;
    case TariffRefusal::InvalidDemandCharge:
        return m_demandCharge;
    default:
        return nullptr;
    }
}

} // namespace zorvane
