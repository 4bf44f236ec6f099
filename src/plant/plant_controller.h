#pragma once

// The plant action: the data-entry screen's "Plant Model" button opens the plant screen with the
// project's plant model (or the defaults of the chosen method's machine), the chosen method's
// database curves and the load power; OK writes the choice into the project, and both OK and
// Cancel go back to the data-entry screen.

#include "model/flow_control_method.h"
#include "model/savings_calculation.h"

#include <QObject>

#include <array>
#include <functional>
#include <vector>

namespace zorvane {

class FrmDataInput;
class FrmPlant;

// The curve rows of every present method with its inverter curve, by list index - 1.
using PlantMethodCurves = std::array<std::vector<CurveRow>, kPresentMethodCount>;

class PlantController : public QObject
{
    Q_OBJECT
public:
    // plant gives the plant screen, made when first asked for.
    PlantController(FrmDataInput &dataInput, std::function<FrmPlant &()> plant,
                    PlantMethodCurves curves, QObject *parent = nullptr);

    void open();

private:
    void backToDataInput();

    FrmDataInput &m_dataInput;
    std::function<FrmPlant &()> m_plant;
    PlantMethodCurves m_curves;
    bool m_connected = false;
};

} // namespace zorvane
