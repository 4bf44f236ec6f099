#pragma once

// The day-and-tariff screen, opened by the data-entry screen's "Day Types and Tariff" button:
// the project's day types (up to four, each with a name, its days per year and the flow step of
// each hour, edited as a bar chart and as 24 boxes), its price periods and demand charge drawn on
// the same 24-hour axis, and each side's yearly energy cost, demand cost and peak kW for the
// figures as they stand.
//
// Like every screen it computes nothing itself: the boxes are read into DayTypes and a Tariff at
// every edit, and the model checks and prices them (checkDayTypes, checkTariff, calculateTariff
// through tariffInputOf). What the model refuses is shown in words under the costs; OK is refused
// with the focus on the box at fault. OK hands the day types and tariff back (accepted()); the
// controller writes them into the project. Cancel hands nothing back.

#include "common/screen.h"
#include "localisation/program_texts.h"
#include "model/project_record.h"
#include "model/savings_calculation.h"

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTableWidget;

namespace zorvane {

class DayProfileChart;

// What the screen starts from when it opens.
struct DayTariffScreenInput
{
    // The project as the data-entry screen holds it: its day types and tariff to edit, and the
    // entries the costs are priced with.
    ProjectRecord project;
    // The eleven curve rows the calculation uses (the plant's when the project is on the plant
    // model); empty while no method is chosen.
    std::vector<CurveRow> curveRows;
};

class FrmDayTariff : public Screen
{
    Q_OBJECT
public:
    FrmDayTariff();
    ~FrmDayTariff() override;

    void open(const DayTariffScreenInput &input);
    void setTexts(const ProgramTexts &texts);

    // Whether "Import log…" can be used (a log importer is at hand).
    void setImportAvailable(bool available);
    // Replaces the day types by imported ones (at most kMaxDayTypes are taken).
    void replaceDayTypes(const DayTypes &dayTypes);

    // The day types and tariff as the boxes hold them now, refused entries included (a days text
    // that is no number reads as NaN, a flow that is no step as -1), so that the model's checks
    // name them.
    DayTypes dayTypes() const;
    Tariff tariff() const;
    // What the screen says under the costs: a refusal or a note; empty when the costs stand.
    QString problemText() const;

Q_SIGNALS:
    void accepted(const zorvane::DayTypes &dayTypes, const zorvane::Tariff &tariff);
    void cancelled();
    void importLogRequested();

private:
    struct DayTypeEntry
    {
        QString name;
        QString days;
        std::array<QString, kHoursInDay> flows;
    };

    void buildDayTypes();
    void buildPrices();
    void buildCosts();
    void buildButtons();
    void setKeyboardOrder();

    void showDayType(int index); // fills the name, days and flow boxes from the entry
    void storeShown(); // writes the shown boxes into the current entry
    void addDayType();
    void removeDayType();
    void addPeriod();
    void removePeriod();
    void insertPeriodRow(const PricePeriod &period, const QString &priceText);
    void flowBoxEdited(int hour);
    void chartEdited(int hour, int step);
    void refresh(); // reads the boxes, redraws the chart's strip, prices and shows the costs
    void showCosts(const std::optional<TariffResult> &result);
    void showProblem(const QString &text, QWidget *atFault); // a refusal, in red
    void showNote(const QString &text); // why there are no costs, where nothing is wrong
    void accept();

    QString dayTypeProblemText(const DayTypeProblem &problem) const;
    QString tariffProblemText(const TariffProblem &problem) const;
    QWidget *dayTypeProblemControl(const DayTypeProblem &problem) const;
    QWidget *tariffProblemControl(const TariffProblem &problem) const;
    QString dayTypeName(int index) const;

    ProgramTexts m_texts;
    DayTariffScreenInput m_input;
    std::vector<DayTypeEntry> m_entries;
    int m_current = -1;
    bool m_filling = false; // the program writes the boxes: no edit to record
    QString m_problem;
    QWidget *m_problemControl = nullptr;

    QWidget *m_page = nullptr; // holds every control, scrolled in a window smaller than it
    QGroupBox *m_dayTypesFrame = nullptr;
    QTabBar *m_tabs = nullptr;
    QPushButton *m_addDayType = nullptr;
    QPushButton *m_removeDayType = nullptr;
    QLabel *m_nameCaption = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_daysCaption = nullptr;
    QLineEdit *m_days = nullptr;
    QLabel *m_chartCaption = nullptr;
    DayProfileChart *m_chart = nullptr;
    std::array<QLineEdit *, kHoursInDay> m_flowBoxes {};

    QGroupBox *m_pricesFrame = nullptr;
    QTableWidget *m_periods = nullptr;
    QPushButton *m_addPeriod = nullptr;
    QPushButton *m_removePeriod = nullptr;
    QCheckBox *m_demandOn = nullptr;
    QLineEdit *m_demandCharge = nullptr;
    QLabel *m_demandFromCaption = nullptr;
    QSpinBox *m_demandFrom = nullptr;
    QLabel *m_demandToCaption = nullptr;
    QSpinBox *m_demandTo = nullptr;

    QGroupBox *m_costsFrame = nullptr;
    std::array<QLabel *, 2> m_sideHeadings {};
    std::array<QLabel *, 4> m_rowCaptions {};
    // [row][side]: energy cost, demand cost, their total, peak kW; side 0 the present method
    std::array<std::array<QLabel *, 2>, 4> m_costs {};
    QLabel *m_savingCaption = nullptr;
    QLabel *m_saving = nullptr; // the yearly saving, present - inverter
    QLabel *m_problemLabel = nullptr;

    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_importLog = nullptr;
};

} // namespace zorvane
