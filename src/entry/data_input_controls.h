#pragma once

// The controls of the data-entry screen, built and placed as the screen's layout gives them (twips
// relative to the screen's client area or to the frame that holds them). Only the controls that
// the screen reads or writes are kept here; the rest (frames' captions, axis labels, grid lines,
// the picture) are found by object name when needed.

#include "entry/frm_data_input.h"

#include <QString>

#include <array>
#include <map>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zorvane {

class ShapeWidget;

// The most characters the user can type into each box.
inline constexpr int kProjectTextMaxLength = 60;
inline constexpr int kEnergyRateMaxLength = 5;
inline constexpr int kLoadPowerMaxLength = 4;
inline constexpr int kOperationMaxLength = 3;
inline constexpr int kMoneyMaxLength = 5;
inline constexpr int kHourMaxLength = 4;

struct FrmDataInput::Controls
{
    explicit Controls(QWidget *screen);

    // Writes a text the program sets (a loaded project, a rounded entry). A text longer than the
    // box's typing limit is kept whole: QLineEdit would otherwise cut it to the limit.
    void setBoxText(QLineEdit *box, const QString &text);

    QLineEdit *txtProjectName;
    QLineEdit *txtProjectEngineer;
    QLineEdit *txtProjectDate;
    QComboBox *cboPowerUnits;
    QComboBox *cboCurrancyUnits;
    QLineEdit *txtEnergyRate;
    QLineEdit *txtLoadPower;
    QComboBox *cboFlowControl;
    QLineEdit *txtOperation;
    QLineEdit *txtInverterCost;
    QLineEdit *txtUtilityRebate;
    QLabel *lblPowerSymbol;
    std::array<QLabel *, 3> lblCurrancySymbol;
    QLabel *lblEnergyRate;
    QLabel *lblLoadPower;
    QLabel *lblOperation;
    QLabel *lblInverterCost;
    QLabel *lblUtilityRebate;
    QLabel *txtTotalHours;
    std::array<QLineEdit *, kFlowLevels> txtHourEntry;
    std::array<ShapeWidget *, kFlowLevels> shpDutyBar;
    QToolButton *cmdSave;
    QToolButton *cmdLoad;
    QToolButton *cmdCalculate;
    QToolButton *cmdReturn;
    QPushButton *cmdPlant;
    QPushButton *cmdDayTariff;
    QLabel *lblDayTypesNote; // shown while the day types make the duty cycle

private:
    std::map<QLineEdit *, int> m_typingLimits;
};

} // namespace zorvane
