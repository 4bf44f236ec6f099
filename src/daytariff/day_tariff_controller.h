#pragma once

// The day-and-tariff action: the data-entry screen's "Day Types and Tariff" button opens the
// day-and-tariff screen with the project and the curve rows its calculation uses (the chosen
// method's database rows, or the plant's when the project is on the plant model); OK writes the
// day types and tariff into the project, and both OK and Cancel go back to the data-entry screen.
// "Import log…" runs the log importer, when there is one, and puts its day types on the screen.

#include "log_import.h"
#include "model/savings_analysis.h"

#include <QObject>

#include <functional>

namespace zorvane {

class FrmDataInput;
class FrmDayTariff;

class DayTariffController : public QObject
{
    Q_OBJECT
public:
    // screen gives the day-and-tariff screen, made when first asked for; curves holds the
    // database's rows of every present method, by list index - 1.
    DayTariffController(FrmDataInput &dataInput, std::function<FrmDayTariff &()> screen,
                        MethodCurves curves, QObject *parent = nullptr);

    void setLogImporter(LogImporter importer);

    void open();

    // The curve rows the calculation of project uses: empty while no method is chosen.
    static std::vector<CurveRow> curveRowsFor(const ProjectRecord &project,
                                              const MethodCurves &curves);

private:
    void backToDataInput();
    void importLog();

    FrmDataInput &m_dataInput;
    std::function<FrmDayTariff &()> m_screen;
    MethodCurves m_curves;
    LogImporter m_importer;
    bool m_connected = false;
};

} // namespace zorvane
