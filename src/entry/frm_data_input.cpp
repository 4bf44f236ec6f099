#include "frm_data_input.h"

#include "common/captions.h"
#include "common/dialogs.h"
#include "common/keyboard_aids.h"
#include "common/leave_check.h"
#include "common/plain_text.h"
#include "common/shapes.h"
#include "entry/curve_reader.h"
#include "entry/data_input_controls.h"
#include "model/day_types.h"
#include "model/duty_cycle.h"
#include "model/entry_checks.h"
#include "model/flow_control_method.h"
#include "model/number_text.h"
#include "model/project_tariff.h"
#include "store/database.h"
#include "store/record_set.h"
#include "store/schema.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <variant>
#include <vector>

namespace zorvane {

struct FrmDataInput::OwnDutyCycle
{
    std::array<QString, kFlowLevels> hourEntries;
    QString totalHours;
    QString operation;
};

namespace {

const QColor kFullDayBackground = rgb(128, 255, 128);
const QColor kOtherTotalBackground = rgb(255, 255, 255);
const QColor kDayTypeBoxBackground = rgb(225, 225, 225); // read-only: the day types' figures

// The decimal separator of the user's regional settings, read at each check so that a change of
// the settings counts at once.
QString regionalPoint()
{
    return QLocale().decimalPoint();
}

} // namespace

FrmDataInput::FrmDataInput(Dialogs &dialogs)
    : Screen(QStringLiteral("FrmDataInput"), QStringLiteral("Data Entry Screen"), 12360, 9330,
             rgb(170, 170, 170))
    , m_dialogs(dialogs)
    , m_controls(std::make_unique<Controls>(this))
{
    Controls &c = *m_controls;
    auto *leaveCheck = new LeaveCheck(this);

    auto watchNumberBox = [this, &c, leaveCheck](QLineEdit *box, QLabel *label, NumberBox kind) {
        leaveCheck->watch(box, [this, &c, box, label, kind] {
            if (box->isReadOnly())
                return true; // the day types' figures: nothing typed to check
            const EntryCheck check
                = checkNumberEntry(kind, box->text(), label->text(), regionalPoint());
            if (check.warning)
                m_dialogs.warning(this, *check.warning);
            if (check.text != box->text())
                c.setBoxText(box, check.text);
            markEntry(box, check.refusal);
            return check.accepted;
        });
        // The mark goes as soon as the entry is right, not only when the box is left.
        connect(box, &QLineEdit::textEdited, this, [this, box, kind] {
            if (marks().refused() == box
                && checkNumberEntry(kind, box->text(), QString(), regionalPoint()).accepted)
                markEntry(box, std::nullopt);
        });
    };
    watchNumberBox(c.txtEnergyRate, c.lblEnergyRate, NumberBox::EnergyRate);
    watchNumberBox(c.txtLoadPower, c.lblLoadPower, NumberBox::LoadPower);
    watchNumberBox(c.txtOperation, c.lblOperation, NumberBox::Operation);
    watchNumberBox(c.txtInverterCost, c.lblInverterCost, NumberBox::InverterCost);
    watchNumberBox(c.txtUtilityRebate, c.lblUtilityRebate, NumberBox::UtilityRebate);

    for (int i = 0; i < kFlowLevels; ++i) {
        QLineEdit *box = c.txtHourEntry[std::size_t(i)];
        box->installEventFilter(this);
        leaveCheck->watch(box, [this, i] { return checkHourBox(i); });
        connect(box, &QLineEdit::textEdited, this, [this, box, i] {
            if (marks().refused() == box && hourLeave(i).accepted)
                markEntry(box, std::nullopt);
        });
    }

    connect(c.cboPowerUnits, &QComboBox::currentIndexChanged, this, &FrmDataInput::showPowerSymbol);
    connect(c.cboCurrancyUnits, &QComboBox::currentIndexChanged, this,
            &FrmDataInput::showCurrencySymbols);
    // A new choice, by the user or by code, changes the index; picking the chosen method again
    // only activates it, and must still take the curves back to their first row. A user's pick
    // of another method thus binds twice, which changes nothing.
    connect(c.cboFlowControl, &QComboBox::currentIndexChanged, this,
            &FrmDataInput::bindChosenMethod);
    connect(c.cboFlowControl, &QComboBox::activated, this, &FrmDataInput::bindChosenMethod);

    connect(c.cmdSave, &QToolButton::clicked, this, &FrmDataInput::saveRequested);
    connect(c.cmdLoad, &QToolButton::clicked, this, &FrmDataInput::loadRequested);
    connect(c.cmdCalculate, &QToolButton::clicked, this, &FrmDataInput::calculateRequested);
    connect(c.cmdReturn, &QToolButton::clicked, this, &FrmDataInput::returnRequested);
    connect(c.cmdPlant, &QPushButton::clicked, this, [this] {
        // The button shows the project's state, not its own toggling.
        m_controls->cmdPlant->setChecked(m_plant.has_value());
        Q_EMIT plantRequested();
    });
    connect(c.cmdDayTariff, &QPushButton::clicked, this, [this] {
        m_controls->cmdDayTariff->setChecked(!m_dayTypes.empty());
        Q_EMIT dayTariffRequested();
    });

    // Qt names a list by its value on Linux and leaves its name to the label that points at it,
    // the way screen readers there expect. The captions hold no "&", so no access key is added.
    for (const auto &[list, caption] : {std::pair {c.cboPowerUnits, "LblPowerUnits"},
                                        std::pair {c.cboCurrancyUnits, "LblCurrancyUnits"},
                                        std::pair {c.cboFlowControl, "LblFlowControl"}})
        findChild<QLabel *>(QLatin1String(caption))->setBuddy(list);
    nameControls();
}

FrmDataInput::~FrmDataInput() = default;

std::optional<QString> FrmDataInput::load(Database &database)
{
    QString error;
    std::unique_ptr<RecordSet> flowData = RecordSet::open(database, schema::kFlowDataTable, &error);
    if (!flowData)
        return error;
    m_curveReader.reset();
    m_flowData = std::move(flowData);
    m_curveReader = std::make_unique<CurveReader>(*m_flowData);
    for (int i = 0; i < kFlowLevels; ++i)
        drawBar(i, kInitialBar);
    return std::nullopt;
}

QStringList FrmDataInput::powerUnitItems()
{
    return {QStringLiteral("kW"), QStringLiteral("Hp")};
}

QStringList FrmDataInput::currencyItems()
{
    return {QStringLiteral("~"), QStringLiteral("£"), QStringLiteral("$"),
            QStringLiteral("€"), QStringLiteral("¥"), QStringLiteral("¤")};
}

ProjectRecord FrmDataInput::project() const
{
    const Controls &c = *m_controls;
    ProjectRecord p;
    p.projectName = c.txtProjectName->text();
    p.projectEngineer = c.txtProjectEngineer->text();
    p.projectDate = c.txtProjectDate->text();
    p.powerUnits = c.cboPowerUnits->currentText();
    p.currencyUnits = c.cboCurrancyUnits->currentText();
    p.energyRate = c.txtEnergyRate->text();
    p.loadPower = c.txtLoadPower->text();
    p.flowControlText = c.cboFlowControl->currentText();
    p.flowControlIndex = c.cboFlowControl->currentIndex();
    p.operation = c.txtOperation->text();
    p.inverterCost = c.txtInverterCost->text();
    p.utilityRebate = c.txtUtilityRebate->text();
    for (int i = 0; i < kFlowLevels; ++i)
        p.hourEntries[std::size_t(i)] = c.txtHourEntry[std::size_t(i)]->text();
    p.totalHours = c.txtTotalHours->text();
    p.plant = m_plant;
    p.dayTypes = m_dayTypes;
    p.tariff = m_tariff;
    return p;
}

void FrmDataInput::setPlant(const std::optional<PlantParameters> &plant)
{
    if (plant == m_plant)
        return;
    m_plant = plant;
    m_controls->cmdPlant->setChecked(m_plant.has_value());
    Q_EMIT plantChanged();
}

void FrmDataInput::setDayTariff(const DayTypes &dayTypes, const Tariff &tariff)
{
    if (dayTypes == m_dayTypes && tariff == m_tariff)
        return;
    const Controls &c = *m_controls;
    if (!dayTypes.empty() && !m_ownDutyCycle) {
        m_ownDutyCycle = std::make_unique<OwnDutyCycle>();
        for (std::size_t i = 0; i < c.txtHourEntry.size(); ++i)
            m_ownDutyCycle->hourEntries[i] = c.txtHourEntry[i]->text();
        m_ownDutyCycle->totalHours = c.txtTotalHours->text();
        m_ownDutyCycle->operation = c.txtOperation->text();
    }
    m_dayTypes = dayTypes;
    m_tariff = tariff;
    showDayTypeFigures();
}

void FrmDataInput::showDayTypeFigures()
{
    Controls &c = *m_controls;
    const bool fromDayTypes = !m_dayTypes.empty();
    if (fromDayTypes) {
        ProjectRecord figures = project();
        showDayTypeDutyCycle(figures);
        for (std::size_t i = 0; i < c.txtHourEntry.size(); ++i)
            c.setBoxText(c.txtHourEntry[i], figures.hourEntries[i]);
        showTotal(figures.totalHours);
        c.setBoxText(c.txtOperation, figures.operation);
    } else if (m_ownDutyCycle) {
        for (std::size_t i = 0; i < c.txtHourEntry.size(); ++i)
            c.setBoxText(c.txtHourEntry[i], m_ownDutyCycle->hourEntries[i]);
        showTotal(m_ownDutyCycle->totalHours);
        c.setBoxText(c.txtOperation, m_ownDutyCycle->operation);
        m_ownDutyCycle.reset();
    }
    const QString note = fromDayTypes ? m_texts(ProgramText::DayTypesNote) : QString();
    std::vector<QLineEdit *> boxes(c.txtHourEntry.begin(), c.txtHourEntry.end());
    boxes.push_back(c.txtOperation);
    for (QLineEdit *box : boxes) {
        if (marks().refused() == box)
            markEntry(box, std::nullopt);
        box->setReadOnly(fromDayTypes);
        if (fromDayTypes) {
            QPalette pal = box->palette();
            pal.setColor(QPalette::Base, kDayTypeBoxBackground);
            pal.setColor(QPalette::Text, Qt::black);
            box->setPalette(pal);
        } else {
            box->setPalette(QPalette()); // the box's own colours again, as the desktop gives them
        }
        box->setToolTip(note.isEmpty() ? QString() : plainToolTip(note));
        box->setAccessibleDescription(note);
    }
    for (int i = 0; i < kFlowLevels; ++i)
        drawBar(i, barForHours(c.txtHourEntry[std::size_t(i)]->text()));
    colourTotal(isFullDay(c.txtTotalHours->text()));
    c.lblDayTypesNote->setText(m_texts(ProgramText::DayTypesNote));
    c.lblDayTypesNote->setVisible(fromDayTypes);
    c.cmdDayTariff->setChecked(fromDayTypes);
}

void FrmDataInput::applyLoadedProject(const ProjectRecord &project)
{
    Controls &c = *m_controls;
    // The loaded texts are the boxes' own: the project's day types, if any, show theirs after.
    m_ownDutyCycle.reset();
    m_dayTypes.clear();
    m_tariff = Tariff {};
    showDayTypeFigures();
    c.setBoxText(c.txtProjectName, project.projectName);
    c.setBoxText(c.txtProjectEngineer, project.projectEngineer);
    c.setBoxText(c.txtProjectDate, project.projectDate);
    setPowerUnitsText(project.powerUnits);
    setCurrencyText(project.currencyUnits);
    c.setBoxText(c.txtEnergyRate, project.energyRate);
    c.setBoxText(c.txtLoadPower, project.loadPower);

    // The method by its index only: the stored name may be in another language.
    const bool present
        = project.flowControlIndex >= 1 && project.flowControlIndex <= kPresentMethodCount;
    c.cboFlowControl->setCurrentIndex(present ? project.flowControlIndex : 0);

    c.setBoxText(c.txtOperation, project.operation);
    c.setBoxText(c.txtInverterCost, project.inverterCost);
    c.setBoxText(c.txtUtilityRebate, project.utilityRebate);
    for (int i = 0; i < kFlowLevels; ++i)
        c.setBoxText(c.txtHourEntry[std::size_t(i)], project.hourEntries[std::size_t(i)]);
    showTotal(project.totalHours);

    if (m_curveReader && c.cboFlowControl->currentText() != kBlankMethodItem)
        m_curveReader->bind(c.cboFlowControl->currentIndex());
    for (int i = 0; i < kFlowLevels; ++i) {
        QLineEdit *box = c.txtHourEntry[std::size_t(i)];
        if (box->text().isEmpty())
            c.setBoxText(box, QStringLiteral("0"));
        drawBar(i, barForHours(box->text()));
    }
    // From the stored total, not from the hours.
    colourTotal(isFullDay(project.totalHours));
    setPlant(project.plant);
    setDayTariff(project.dayTypes, project.tariff);
}

bool FrmDataInput::setPowerUnitsText(const QString &text)
{
    const int index = m_controls->cboPowerUnits->findText(text);
    if (index < 0)
        return false;
    m_controls->cboPowerUnits->setCurrentIndex(index);
    return true;
}

bool FrmDataInput::setCurrencyText(const QString &text)
{
    const int index = m_controls->cboCurrancyUnits->findText(text);
    if (index < 0)
        return false;
    m_controls->cboCurrancyUnits->setCurrentIndex(index);
    return true;
}

void FrmDataInput::setProjectDate(const QString &date)
{
    m_controls->setBoxText(m_controls->txtProjectDate, date);
}

void FrmDataInput::setUtilityRebateText(const QString &text)
{
    m_controls->setBoxText(m_controls->txtUtilityRebate, text);
}

void FrmDataInput::setMethodNames(const QStringList &sevenNames)
{
    QComboBox *list = m_controls->cboFlowControl;
    const int remembered = list->currentIndex();
    {
        // Filling an empty list would choose its first item on the way; the only choice that
        // counts is the remembered one, handled below as a pick of that item.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(methodListItems(sevenNames));
        list->setCurrentIndex(remembered);
    }
    if (list->currentIndex() >= 0)
        bindChosenMethod();
}

void FrmDataInput::setTexts(const ProgramTexts &texts)
{
    m_texts = texts;
    m_controls->cmdPlant->setText(texts(ProgramText::PlantButton));
    m_controls->cmdDayTariff->setText(texts(ProgramText::DayTariffButton));
    if (!m_dayTypes.empty())
        showDayTypeFigures(); // the note in the new language
    nameControls();
}

void FrmDataInput::nameControls()
{
    Controls &c = *m_controls;
    const std::pair<QWidget *, const char *> namedByCaption[] = {
        {c.txtProjectName, "LblProjectName"},     {c.txtProjectEngineer, "LblProjectEngineer"},
        {c.txtProjectDate, "LblProjectDate"},     {c.cboPowerUnits, "LblPowerUnits"},
        {c.cboCurrancyUnits, "LblCurrancyUnits"}, {c.txtEnergyRate, "LblEnergyRate"},
        {c.txtLoadPower, "LblLoadPower"},         {c.cboFlowControl, "LblFlowControl"},
        {c.txtOperation, "LblOperation"},         {c.txtInverterCost, "LblInverterCost"},
        {c.txtUtilityRebate, "LblUtilityRebate"}, {c.txtTotalHours, "LblTotalHours"},
    };
    for (const auto &[control, caption] : namedByCaption)
        control->setAccessibleName(spokenCaption(captionOf(this, QLatin1String(caption))));
    for (int i = 0; i < kFlowLevels; ++i)
        c.txtHourEntry[std::size_t(i)]->setAccessibleName(
            m_texts(ProgramText::NameHoursAtFlow).arg(kFlowStepPercent * i));
}

QString FrmDataInput::reasonText(const Refusal &refusal) const
{
    switch (refusal.reason) {
    case RefusalReason::DigitsOnly:
        return m_texts(ProgramText::ReasonDigitsOnly);
    case RefusalReason::DigitsAndPoint: {
        // An example in each form the box takes: "2.5", and "2,5" where that is the region's.
        QString example = QStringLiteral("2.5");
        if (regionalPoint() != QStringLiteral("."))
            example += QStringLiteral(" / 2") + regionalPoint() + u'5';
        return m_texts(ProgramText::ReasonDigitsAndSeparator).arg(example);
    }
    case RefusalReason::AboveLimit:
        return m_texts(ProgramText::ReasonAtMost).arg(numberText(refusal.limit));
    case RefusalReason::DayOver24Hours:
        return m_texts(ProgramText::ReasonDayOver24Hours);
    }
    return {};
}

void FrmDataInput::markEntry(QWidget *box, const std::optional<Refusal> &refusal)
{
    marks().markRefusal(box, refusal ? std::optional<QString>(reasonText(*refusal)) : std::nullopt);
}

void FrmDataInput::focusControl(const QString &objectName)
{
    if (auto *control = findChild<QWidget *>(objectName))
        control->setFocus(Qt::OtherFocusReason);
}

QStringList FrmDataInput::methodNames() const
{
    const QComboBox *list = m_controls->cboFlowControl;
    QStringList names;
    for (int index = 1; index <= kPresentMethodCount && index < list->count(); ++index)
        names << list->itemText(index);
    return names;
}

QString FrmDataInput::currencySymbol() const
{
    return m_controls->lblCurrancySymbol[0]->text();
}

QString FrmDataInput::powerSymbol() const
{
    return m_controls->lblPowerSymbol->text();
}

CurveReader &FrmDataInput::curveReader()
{
    Q_ASSERT(m_curveReader);
    return *m_curveReader;
}

bool FrmDataInput::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // Coming back from another window or a message box to the box that had the focus is not
        // a new visit; any other arrival is, even when the window only gets the focus back later
        // (the program moves the focus while its message box is still active).
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool windowChange
            = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        for (int i = 0; i < kFlowLevels; ++i) {
            if (watched != m_controls->txtHourEntry[std::size_t(i)])
                continue;
            if (event->type() == QEvent::FocusOut) {
                if (!windowChange)
                    m_visitedHourBox = -1;
            } else if (!windowChange || m_visitedHourBox != i) {
                hourBoxFocused(i);
            }
        }
    }
    return Screen::eventFilter(watched, event);
}

void FrmDataInput::showPowerSymbol()
{
    const QComboBox *list = m_controls->cboPowerUnits;
    if (list->currentIndex() >= 0)
        m_controls->lblPowerSymbol->setText(list->currentText());
}

void FrmDataInput::showCurrencySymbols()
{
    const QComboBox *list = m_controls->cboCurrancyUnits;
    if (list->currentIndex() < 0)
        return;
    for (QLabel *symbol : m_controls->lblCurrancySymbol)
        symbol->setText(list->currentText());
}

void FrmDataInput::bindChosenMethod()
{
    const QComboBox *list = m_controls->cboFlowControl;
    // The blank item keeps the earlier binding and leaves the curves where they stand.
    if (!m_curveReader || list->currentText() == kBlankMethodItem)
        return;
    m_curveReader->bind(list->currentIndex());
    m_curveReader->moveFirst();
}

void FrmDataInput::hourBoxFocused(int index)
{
    QLineEdit *box = m_controls->txtHourEntry[std::size_t(index)];
    if (box->isReadOnly())
        return;
    const QString text = hourTextOnFocus(box->text());
    if (text != box->text())
        m_controls->setBoxText(box, text);
    m_rememberedHourText = text;
    m_visitedHourBox = index;
}

HourLeave FrmDataInput::hourLeave(int index) const
{
    const Controls &c = *m_controls;
    HourTexts texts;
    for (int i = 0; i < kFlowLevels; ++i)
        texts[std::size_t(i)] = c.txtHourEntry[std::size_t(i)]->text();
    return leaveHourBox(texts, index, m_rememberedHourText, regionalPoint());
}

bool FrmDataInput::checkHourBox(int index)
{
    Controls &c = *m_controls;
    if (c.txtHourEntry[std::size_t(index)]->isReadOnly())
        return true; // the day types' figures: nothing typed to check
    const HourLeave leave = hourLeave(index);

    QLineEdit *box = c.txtHourEntry[std::size_t(index)];
    if (leave.hourText != box->text())
        c.setBoxText(box, leave.hourText);
    showTotal(leave.totalText);
    if (leave.bar)
        drawBar(index, *leave.bar);
    if (leave.look != TotalLook::Unchanged)
        colourTotal(leave.look == TotalLook::FullDay);
    markEntry(box, leave.refusal);
    return leave.accepted;
}

void FrmDataInput::drawBar(int index, const BarGeometry &bar)
{
    ShapeWidget *shape = m_controls->shpDutyBar[std::size_t(index)];
    shape->setHeightTwips(bar.heightTwips);
    shape->setTopTwips(bar.topTwips);
}

void FrmDataInput::showTotal(const QString &total)
{
    // The box is named by its caption; a screen reader says the total itself as its description.
    m_controls->txtTotalHours->setText(total);
    m_controls->txtTotalHours->setAccessibleDescription(total);
}

void FrmDataInput::colourTotal(bool fullDay)
{
    QLabel *total = m_controls->txtTotalHours;
    QPalette pal = total->palette();
    pal.setColor(QPalette::Window, fullDay ? kFullDayBackground : kOtherTotalBackground);
    total->setPalette(pal);
}

} // namespace zorvane
