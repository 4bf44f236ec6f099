#include "data_input_controls.h"

#include "common/artwork.h"
#include "common/picture_button.h"
#include "common/screen.h"
#include "common/shapes.h"
#include "common/twips.h"
#include "entry/frm_data_input.h"
#include "model/duty_cycle.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace zorvane {

namespace {

const QColor kFieldCaptionBackground = rgb(165, 165, 165);
const QColor kSymbolBackground = rgb(255, 255, 255);
const QColor kFlowValueBackground = rgb(192, 192, 192);
const QColor kTotalBackground = rgb(255, 255, 255);
const QColor kBarFill = rgb(255, 128, 0);
const QColor kDividerColour = rgb(255, 255, 255);

constexpr double kFrameCaptionPoints = 12;
constexpr double kFieldCaptionPoints = 9.75;
constexpr double kListPoints = 8.25; // the lists and the hour boxes
constexpr double kDatePoints = 9;
constexpr double kTextBoxPoints = 9;
constexpr double kButtonPoints = 8.25;
constexpr double kDayTypesNotePoints = 7.5;

constexpr int kComboHeightTwips = 315;
constexpr int kCaptionHeightTwips = 255;
constexpr int kTextBoxHeightTwips = 285;

// Duty-cycle graph, relative to its frame: columns 840 twips apart, grid lines 480 apart (3 hours).
constexpr int kColumnStepTwips = 840;
constexpr int kHourBoxLeftTwips = 1200;
constexpr int kBarLeftTwips = 1320;
constexpr int kBarWidthTwips = 495;
constexpr int kGridStepTwips = 480;
constexpr int kGridZeroTwips = 4560;
constexpr int kGridLeftTwips = 720;
constexpr int kGridRightTwips = 10320;
constexpr int kGridLines = 8; // 3, 6, ..., 24 hours
constexpr int kHoursPerGridLine = 3;

void setColours(QWidget *widget, QColor background, QColor text = Qt::black)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, QFont font,
              Qt::Alignment alignment, QRect twips)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setAlignment(alignment | Qt::AlignVCenter);
    placeTwips(l, twips.x(), twips.y(), twips.width(), twips.height());
    return l;
}

// A field caption: white on grey.
QLabel *caption(QWidget *parent, const QString &name, const QString &text, QRect twips,
                Qt::Alignment alignment = Qt::AlignLeft)
{
    QLabel *l = label(parent, name, text, arialFont(kFieldCaptionPoints, true), alignment, twips);
    setColours(l, kFieldCaptionBackground, Qt::white);
    return l;
}

QLabel *symbol(QWidget *parent, const QString &name, const QString &text, QRect twips)
{
    QLabel *l
        = label(parent, name, text, arialFont(kFieldCaptionPoints, true), Qt::AlignHCenter, twips);
    setColours(l, kSymbolBackground);
    return l;
}

QLabel *boxedLabel(QWidget *parent, const QString &name, const QString &text, QFont font,
                   QColor background, QRect twips)
{
    QLabel *l = label(parent, name, text, font, Qt::AlignHCenter, twips);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    setColours(l, background);
    return l;
}

QLineEdit *textBox(QWidget *parent, const QString &name, QFont font, Qt::Alignment alignment,
                   QRect twips)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(font);
    box->setAlignment(alignment | Qt::AlignVCenter);
    placeTwips(box, twips.x(), twips.y(), twips.width(), twips.height());
    return box;
}

QComboBox *list(QWidget *parent, const QString &name, const QStringList &items, QRect twips)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setFont(arialFont(kListPoints, true));
    combo->addItems(items);
    combo->setCurrentIndex(-1); // nothing chosen until the user, start-up or a project chooses
    placeTwips(combo, twips.x(), twips.y(), twips.width(), twips.height());
    return combo;
}

QGroupBox *frame(QWidget *parent, const QString &name, const QString &title, QRect twips)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setFont(arialFont(kFrameCaptionPoints, true));
    placeTwips(box, twips.x(), twips.y(), twips.width(), twips.height());
    return box;
}

QToolButton *button(QWidget *parent, const QString &name, const QString &text, Art icon,
                    QRect twips)
{
    auto *b
        = new PictureButton(parent, name, text, artworkIcon(icon), arialFont(kButtonPoints, true));
    placeTwips(b, twips.x(), twips.y(), twips.width(), twips.height());
    return b;
}

QRect at(int left, int top, int width, int height)
{
    return {left, top, width, height};
}

} // namespace

FrmDataInput::Controls::Controls(QWidget *screen)
{
    screen->setWindowIcon(artworkIcon(Art::AppIcon));

    // Project information.
    QGroupBox *info = frame(screen, QStringLiteral("FraProjectInfo"),
                            QStringLiteral("Project Information"), at(120, 120, 12135, 1575));
    caption(info, QStringLiteral("LblProjectName"), QStringLiteral("Project Name:"),
            at(120, 360, 2655, kCaptionHeightTwips), Qt::AlignRight);
    caption(info, QStringLiteral("LblProjectEngineer"), QStringLiteral("Project Engineer:"),
            at(120, 720, 2655, kCaptionHeightTwips), Qt::AlignRight);
    caption(info, QStringLiteral("LblProjectDate"), QStringLiteral("Project Date:"),
            at(120, 1080, 2655, kCaptionHeightTwips), Qt::AlignRight);
    txtProjectName = textBox(info, QStringLiteral("TxtProjectName"), arialFont(kTextBoxPoints),
                             Qt::AlignLeft, at(2880, 360, 7575, kTextBoxHeightTwips));
    txtProjectEngineer
        = textBox(info, QStringLiteral("TxtProjectEngineer"), arialFont(kTextBoxPoints),
                  Qt::AlignLeft, at(2880, 720, 7575, kTextBoxHeightTwips));
    txtProjectDate = textBox(info, QStringLiteral("TxtProjectDate"), arialFont(kDatePoints, true),
                             Qt::AlignHCenter, at(2880, 1080, 1815, 330));
    txtProjectDate->setEnabled(false);
    auto *picture = new ArtworkPicture(info, QStringLiteral("Image1"), Art::Decoration);
    placeTwips(picture, 10560, 240, 1455, 1215);
    // The plant model's button sits in the free space right of the date, in line with the name
    // and engineer boxes' right edge, so no control of the layout moves.
    cmdPlant = new QPushButton(QStringLiteral("&Plant Model"), info);
    cmdPlant->setObjectName(QStringLiteral("CmdPlant"));
    cmdPlant->setFont(arialFont(kTextBoxPoints, true));
    cmdPlant->setCheckable(true); // shown pressed while the project is on the plant model
    placeTwips(cmdPlant, 7455, 1050, 3000, 375);
    // The day types' button in the same row, in the free space between the date and the plant
    // model's button.
    cmdDayTariff = new QPushButton(QStringLiteral("&Day Types and Tariff"), info);
    cmdDayTariff->setObjectName(QStringLiteral("CmdDayTariff"));
    cmdDayTariff->setFont(arialFont(kTextBoxPoints, true));
    cmdDayTariff->setCheckable(true); // shown pressed while the project has day types
    placeTwips(cmdDayTariff, 4800, 1050, 2580, 375);

    // Power costs and consumption.
    QGroupBox *costs
        = frame(screen, QStringLiteral("FraCostConsumption"),
                QStringLiteral("Power Costs / Consumption"), at(120, 1800, 12135, 1815));
    caption(costs, QStringLiteral("LblPowerUnits"), QStringLiteral("Select Power Units"),
            at(120, 360, 3015, kCaptionHeightTwips));
    caption(costs, QStringLiteral("LblCurrancyUnits"), QStringLiteral("Select Currancy Units"),
            at(120, 720, 3015, kCaptionHeightTwips));
    lblEnergyRate
        = caption(costs, QStringLiteral("LblEnergyRate"), QStringLiteral("Energy Rate (Cost)"),
                  at(120, 1080, 3015, kCaptionHeightTwips));
    lblLoadPower
        = caption(costs, QStringLiteral("LblLoadPower"), QStringLiteral("Rated Load Power"),
                  at(120, 1440, 3015, kCaptionHeightTwips));
    cboPowerUnits = list(costs, QStringLiteral("CboPowerUnits"), FrmDataInput::powerUnitItems(),
                         at(3120, 360, 855, kComboHeightTwips));
    cboCurrancyUnits = list(costs, QStringLiteral("CboCurrancyUnits"),
                            FrmDataInput::currencyItems(), at(3120, 720, 855, kComboHeightTwips));
    lblCurrancySymbol[0] = symbol(costs, QStringLiteral("LblCurrancySymbol0"), QStringLiteral("~"),
                                  at(3120, 1110, 375, kCaptionHeightTwips));
    txtEnergyRate = textBox(costs, QStringLiteral("TxtEnergyRate"), arialFont(kTextBoxPoints),
                            Qt::AlignHCenter, at(3600, 1080, 1335, kTextBoxHeightTwips));
    txtLoadPower = textBox(costs, QStringLiteral("TxtLoadPower"), arialFont(kTextBoxPoints),
                           Qt::AlignHCenter, at(3120, 1440, 1095, kTextBoxHeightTwips));
    lblPowerSymbol = symbol(costs, QStringLiteral("LblPowerSymbol"), QStringLiteral("kW"),
                            at(4320, 1455, 615, kCaptionHeightTwips));
    new LineWidget(costs, QStringLiteral("Line1"), 5040, 120, 5040, 1800, kDividerColour);
    constexpr int kRightCaptionWidthTwips = 3255; // up to the lists and symbols of the column
    caption(costs, QStringLiteral("LblFlowControl"), QStringLiteral("Present Flow Control Method"),
            at(5160, 360, kRightCaptionWidthTwips, kCaptionHeightTwips));
    lblOperation = caption(costs, QStringLiteral("LblOperation"),
                           QStringLiteral("Operation (Days per Year)"),
                           at(5160, 720, kRightCaptionWidthTwips, kCaptionHeightTwips));
    lblInverterCost = caption(costs, QStringLiteral("LblInverterCost"),
                              QStringLiteral("Cost of Tarvo Inverter"),
                              at(5160, 1080, kRightCaptionWidthTwips, kCaptionHeightTwips));
    lblUtilityRebate
        = caption(costs, QStringLiteral("LblUtilityRebate"), QStringLiteral("Utility Rebate"),
                  at(5160, 1440, kRightCaptionWidthTwips, kCaptionHeightTwips));
    cboFlowControl
        = list(costs, QStringLiteral("CboFlowControl"), {}, at(8520, 310, 3495, kComboHeightTwips));
    txtOperation = textBox(costs, QStringLiteral("TxtOperation"), arialFont(kTextBoxPoints),
                           Qt::AlignHCenter, at(9240, 700, 2775, 330));
    lblCurrancySymbol[1] = symbol(costs, QStringLiteral("LblCurrancySymbol1"), QStringLiteral("~"),
                                  at(8760, 1095, 375, kCaptionHeightTwips));
    lblCurrancySymbol[2] = symbol(costs, QStringLiteral("LblCurrancySymbol2"), QStringLiteral("~"),
                                  at(8760, 1455, 375, kCaptionHeightTwips));
    txtInverterCost = textBox(costs, QStringLiteral("TxtInverterCost"), arialFont(kTextBoxPoints),
                              Qt::AlignHCenter, at(9240, 1080, 2775, kTextBoxHeightTwips));
    txtUtilityRebate = textBox(costs, QStringLiteral("TxtUtilityRebate"), arialFont(kTextBoxPoints),
                               Qt::AlignHCenter, at(9240, 1440, 2775, kTextBoxHeightTwips));

    // Application duty cycle: axis, grid, bars, hour boxes and flow levels.
    QGroupBox *duty = frame(screen, QStringLiteral("FraApplicationDuty"),
                            QStringLiteral("Application Duty Cycle"), at(120, 3720, 10455, 5475));
    caption(duty, QStringLiteral("LblHours"), QStringLiteral("Hours"),
            at(240, 360, 975, kCaptionHeightTwips), Qt::AlignHCenter);
    caption(duty, QStringLiteral("LblTotalHours"), QStringLiteral("Total Hours: "),
            at(3480, 360, 6015, kCaptionHeightTwips), Qt::AlignRight);
    txtTotalHours = boxedLabel(duty, QStringLiteral("TxtTotalHours"), QString(),
                               arialFont(kFieldCaptionPoints, true), kTotalBackground,
                               at(9600, 360, 735, kCaptionHeightTwips));
    for (int k = 0; k < kGridLines; ++k) {
        label(duty, QStringLiteral("LblGraphHours%1").arg(k),
              QString::number(kHoursPerGridLine * (k + 1)), arialFont(kListPoints, true),
              Qt::AlignHCenter, at(240, 3960 - kGridStepTwips * k, 495, kCaptionHeightTwips));
        const int y = kGridZeroTwips - kGridStepTwips * (k + 1);
        new LineWidget(duty, QStringLiteral("LinGraphHoz%1").arg(k + 1), kGridLeftTwips, y,
                       kGridRightTwips, y);
    }
    new LineWidget(duty, QStringLiteral("LinGraphHoz0"), 240, kGridZeroTwips, kGridRightTwips,
                   kGridZeroTwips);
    new LineWidget(duty, QStringLiteral("LinGraphVert0"), 840, 600, 840, 4680);
    for (int i = 0; i < kFlowLevels; ++i) {
        auto *bar = new ShapeWidget(duty, QStringLiteral("ShpDutyBar%1").arg(i), kBarFill);
        bar->setLeftTwips(float(kBarLeftTwips + kColumnStepTwips * i));
        bar->setWidthTwips(float(kBarWidthTwips));
        bar->setTopTwips(kInitialBar.topTwips);
        bar->setHeightTwips(kInitialBar.heightTwips);
        shpDutyBar[std::size_t(i)] = bar;

        const int left = kHourBoxLeftTwips + kColumnStepTwips * i;
        QLineEdit *hours
            = textBox(duty, QStringLiteral("TxtHourEntry%1").arg(i), arialFont(kListPoints, true),
                      Qt::AlignHCenter, at(left, 4680, 735, 315));
        hours->setText(QStringLiteral("0"));
        txtHourEntry[std::size_t(i)] = hours;

        boxedLabel(duty, QStringLiteral("LblFlowValue%1").arg(i), QStringLiteral("%1%").arg(10 * i),
                   arialFont(kListPoints, true), kFlowValueBackground,
                   at(left, 5040, 735, kCaptionHeightTwips));
    }
    // The note over the graph's free top left corner, right of the hours' caption and left of
    // the total's, shown while the day types make the duty cycle.
    lblDayTypesNote
        = label(duty, QStringLiteral("LblDayTypesNote"), QString(),
                arialFont(kDayTypesNotePoints, true), Qt::AlignLeft, at(1320, 330, 2100, 375));
    lblDayTypesNote->setWordWrap(true);
    lblDayTypesNote->hide();
    caption(duty, QStringLiteral("LblFlow"), QStringLiteral("Flow"),
            at(120, 5040, 1095, kCaptionHeightTwips), Qt::AlignHCenter);

    cmdSave = button(screen, QStringLiteral("CmdSave"), QStringLiteral("&Save Project"), Art::Save,
                     at(10680, 3840, 1575, 1095));
    cmdLoad = button(screen, QStringLiteral("CmdLoad"), QStringLiteral("&Load Project"), Art::Load,
                     at(10680, 5040, 1575, 1095));
    cmdCalculate
        = button(screen, QStringLiteral("CmdCalculate"), QStringLiteral("&Calculate Saving"),
                 Art::Calculate, at(10680, 6480, 1575, 1095));
    cmdReturn = button(screen, QStringLiteral("CmdReturn"), QStringLiteral("S&tart Screen"),
                       Art::PointingHand, at(10680, 8040, 1575, 975));

    m_typingLimits
        = {{txtProjectName, kProjectTextMaxLength}, {txtProjectEngineer, kProjectTextMaxLength},
           {txtEnergyRate, kEnergyRateMaxLength},   {txtLoadPower, kLoadPowerMaxLength},
           {txtOperation, kOperationMaxLength},     {txtInverterCost, kMoneyMaxLength},
           {txtUtilityRebate, kMoneyMaxLength}};
    for (QLineEdit *hours : txtHourEntry)
        m_typingLimits[hours] = kHourMaxLength;
    for (const auto &[box, limit] : m_typingLimits)
        box->setMaxLength(limit);

    // Keyboard order; the disabled date box is skipped while disabled.
    const std::initializer_list<QWidget *> order
        = {txtProjectName,   txtProjectEngineer, txtProjectDate,  cboPowerUnits,
           cboCurrancyUnits, txtEnergyRate,      txtLoadPower,    cboFlowControl,
           txtOperation,     txtInverterCost,    txtUtilityRebate};
    QWidget *previous = nullptr;
    auto chain = [&previous](QWidget *next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (QWidget *w : order)
        chain(w);
    for (QLineEdit *hours : txtHourEntry)
        chain(hours);
    for (QWidget *w : {cmdSave, cmdLoad, cmdCalculate, cmdReturn})
        chain(w);
    chain(cmdDayTariff);
    chain(cmdPlant);
}

void FrmDataInput::Controls::setBoxText(QLineEdit *box, const QString &text)
{
    const auto limit = m_typingLimits.find(box);
    if (limit != m_typingLimits.end())
        box->setMaxLength(std::max(limit->second, int(text.size())));
    box->setText(text);
}

} // namespace zorvane
