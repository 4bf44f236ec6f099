#pragma once

// The data-entry screen: where the user describes one project. It holds the project (its controls'
// texts are the project, see ProjectRecord), checks the number boxes when the user leaves them,
// keeps the duty-cycle total and bars, and binds the power curves when a method is chosen.
//
// The screen computes nothing beyond its own checks: saving, loading and the calculation are done
// by their own subsystems, which listen to the button signals and use the functions below.
// The checks themselves are plain functions of texts (entry_checks.h, duty_cycle.h); the screen
// gathers the texts, calls them and writes the outcome back. Its controls are built and placed in
// data_input_controls.cpp.
//
// A refused entry is marked: a red frame on the box, and the reason in its tool tip (shown at once
// beside the box) and its accessible description, until the entry is put right. The boxes and
// lists are named for screen readers after their field captions.

#include "common/screen.h"
#include "localisation/program_texts.h"
#include "model/project_record.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace zorvane {

struct BarGeometry;
struct HourLeave;
struct Refusal;
class CurveReader;
class Database;
class Dialogs;
class RecordSet;

class FrmDataInput : public Screen
{
    Q_OBJECT
public:
    explicit FrmDataInput(Dialogs &dialogs);
    ~FrmDataInput() override;

    // The load handler: opens the curve table and resets the duty-cycle bars. Returns a
    // description of the failure, or nothing.
    std::optional<QString> load(Database &database);

    // The items of the two unit lists, in list order.
    static QStringList powerUnitItems();
    static QStringList currencyItems();

    // The project as the controls hold it at this moment.
    ProjectRecord project() const;

    // Writes a loaded project into the controls in the loader's order: texts as they are, the two
    // unit lists by text (callers check first that the texts are items), the method by list index
    // only (1..7 chooses that item, anything else the blank item), the hours with empty texts
    // turned into "0", the total as given; then binds the curves for a chosen method and redraws
    // the bars and the total's colour.
    void applyLoadedProject(const ProjectRecord &project);

    // Chooses the list item equal to text, as a user's pick would (the symbol labels follow).
    // false, and nothing changes, when text is no item.
    bool setPowerUnitsText(const QString &text);
    bool setCurrencyText(const QString &text);

    // The plant model's figures when the project uses the plant's curves, else none (part of the
    // project: project() carries them, a loaded project brings its own).
    const std::optional<PlantParameters> &plant() const { return m_plant; }
    void setPlant(const std::optional<PlantParameters> &plant);

    // The project's day types and tariff (part of the project, like the plant model). While it
    // has day types, the hour boxes and the days box show the duty cycle they make, read-only,
    // with a note saying so; setting no day types gives the boxes back with the texts they had.
    const DayTypes &dayTypes() const { return m_dayTypes; }
    const Tariff &tariff() const { return m_tariff; }
    void setDayTariff(const DayTypes &dayTypes, const Tariff &tariff);

    void setProjectDate(const QString &date);
    void setUtilityRebateText(const QString &text);

    // Rebuilds the method list from the seven translated names: the blank item, then the names;
    // the earlier list index is chosen again, which re-runs the method binding.
    void setMethodNames(const QStringList &sevenNames);
    // The seven methods as the method list shows them, in list-index order (without the blank
    // item); fewer while the list has not been filled.
    QStringList methodNames() const;

    // The program's texts in the chosen language: the reasons of refused entries and the names of
    // the hour boxes. Also renames the controls after their (already translated) captions.
    void setTexts(const ProgramTexts &texts);

    // Moves the input focus to the named control (warnings of the calculation).
    void focusControl(const QString &objectName);

    // The symbols shown beside the entries.
    QString currencySymbol() const; // caption of LblCurrancySymbol0
    QString powerSymbol() const; // caption of LblPowerSymbol

    // The curve binding of the chosen method over the curve table (valid after load()).
    CurveReader &curveReader();

Q_SIGNALS:
    void saveRequested(); // CmdSave
    void loadRequested(); // CmdLoad
    void calculateRequested(); // CmdCalculate
    void returnRequested(); // CmdReturn
    void plantRequested(); // CmdPlant
    void plantChanged(); // the plant model was turned on or off or its figures changed
    void dayTariffRequested(); // CmdDayTariff

protected:
    // Focus entering an hour box.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Controls;

    // The handlers of a changed choice in the three lists, whoever made it.
    void showPowerSymbol();
    void showCurrencySymbols();
    void bindChosenMethod();

    void nameControls();
    // Marks box as refused for reason, or clears its mark (nothing).
    void markEntry(QWidget *box, const std::optional<Refusal> &refusal);
    QString reasonText(const Refusal &refusal) const;

    void hourBoxFocused(int index);
    HourLeave hourLeave(int index) const;
    bool checkHourBox(int index); // the leave check; true lets the focus go
    void drawBar(int index, const BarGeometry &bar);
    // Writes the day total into its box, for the eye and for screen readers.
    void showTotal(const QString &total);
    void colourTotal(bool fullDay);
    // The hour boxes and the days box for the day types: their figures, read-only, and the note;
    // or, without day types, the user's own texts given back.
    void showDayTypeFigures();

    Dialogs &m_dialogs;
    ProgramTexts m_texts;
    std::unique_ptr<Controls> m_controls;
    std::unique_ptr<RecordSet> m_flowData;
    std::unique_ptr<CurveReader> m_curveReader;
    // What the hour box with the focus showed once it took it; an entry that pushes the day over
    // 24 hours is put back to it.
    QString m_rememberedHourText;
    // The hour box whose visit is under way (it took the focus and has not given it to another
    // control), or -1.
    int m_visitedHourBox = -1;
    std::optional<PlantParameters> m_plant;
    DayTypes m_dayTypes;
    Tariff m_tariff;
    // The texts of the hour boxes, the total and the days box from before the day types came,
    // given back when they go.
    struct OwnDutyCycle;
    std::unique_ptr<OwnDutyCycle> m_ownDutyCycle;
};

} // namespace zorvane
