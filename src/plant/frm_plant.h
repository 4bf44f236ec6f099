#pragma once

// The plant screen, opened by the data-entry screen's "Plant Model" button: whether the project's
// calculation uses the database's curves or the plant model, the plant model's seven figures with
// their units, limits and defaults, a motor-class picker for the motor's efficiency, a chart of
// the inverter's and the present method's curves from the plant beside the database's, and a
// warning where the model says that speed saves little.
//
// The screen computes nothing itself: each figure is checked by the plant model's rules
// (model/plant_model.h) when the user leaves its box, a refused entry is marked as on the
// data-entry screen (red frame, the reason beside the box), and the chart and the warning follow
// the plant model's curves for the figures as they stand. OK hands the choice back (accepted());
// the plant controller writes it into the project.

#include "common/screen.h"
#include "localisation/program_texts.h"
#include "model/plant_model.h"
#include "model/savings_calculation.h"

#include <array>
#include <optional>
#include <vector>

class QChart;
class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QRadioButton;

namespace zorvane {

// What the screen starts from when it opens.
struct PlantScreenInput
{
    std::optional<PlantParameters> plant; // the project's plant model; none: the database's curves
    MachineKind machine = MachineKind::Pump; // whose defaults the figures start from
    std::vector<CurveRow> databaseRows; // the chosen method's curve rows; empty: none chosen
    double loadPower = 0.0; // the project's rated load power, for the motor-class picker
    PowerUnit powerUnit = PowerUnit::Kilowatt;
};

class FrmPlant : public Screen
{
    Q_OBJECT
public:
    FrmPlant();
    ~FrmPlant() override;

    void open(const PlantScreenInput &input);

    // The program's texts in the chosen language: captions, units, reasons.
    void setTexts(const ProgramTexts &texts);

    // The figures as the boxes hold them, when every box is right; else the first refused one.
    std::optional<PlantParameters> figures() const;
    bool plantModelChosen() const;

Q_SIGNALS:
    // OK: the plant model's figures, or none for the database's curves.
    void accepted(const std::optional<PlantParameters> &plant);
    void cancelled();

private:
    void buildControls();
    void fillBoxes(const PlantParameters &plant);
    bool checkBox(std::size_t index); // the leave check of a figure's box; true lets the focus go
    void markBox(std::size_t index, const std::optional<PlantRefusal> &refusal);
    QString reasonText(PlantParameter parameter, PlantRefusal refusal) const;
    void pickMotorClass(int itemIndex);
    void refreshCurves(); // the chart and the warning for the figures as they stand
    void accept();

    ProgramTexts m_texts;
    PlantScreenInput m_input;

    QGroupBox *m_curvesFrame = nullptr;
    QRadioButton *m_database = nullptr;
    QRadioButton *m_model = nullptr;
    QGroupBox *m_figuresFrame = nullptr;
    std::array<QLabel *, kPlantParameterOrder.size()> m_captions {};
    std::array<QLineEdit *, kPlantParameterOrder.size()> m_boxes {};
    std::array<QLabel *, kPlantParameterOrder.size()> m_ranges {};
    QLabel *m_motorClassCaption = nullptr;
    QComboBox *m_motorClass = nullptr;
    QLabel *m_warning = nullptr;
    QGroupBox *m_chartFrame = nullptr;
    QChartView *m_chartView = nullptr;
    QChart *m_chart = nullptr;
    std::array<QLineSeries *, 4> m_series {}; // plant inverter, plant present, database both
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_defaults = nullptr;
};

} // namespace zorvane
