#pragma once

// The calculate action: connects the data-entry screen's "Calculate Saving" button to the savings
// calculation and the results screen.
//
// On a click it gathers the project, the field captions and the eleven curve rows from the
// data-entry screen, runs calculateSavings(), then either warns (the data-entry screen stays, the
// refused control gets the focus) or fills the results screen and swaps the two screens. Every
// click ends with the closing steps: an empty rebate box becomes "0", and the results screen gets
// the method's graph picture, the graph title and the trace legends.

#include <QObject>
#include <QString>

namespace zorvane {

class Dialogs;
class FrmDataInput;
class FrmResults;
struct SavingsInput;
struct SharedState;

class SavingsController : public QObject
{
    Q_OBJECT
public:
    // artWorkFolder: the folder that holds "Power Graph 1.jpg" .. "Power Graph 7.jpg".
    SavingsController(FrmDataInput &dataInput, FrmResults &results, Dialogs &dialogs,
                      const SharedState &shared, QString artWorkFolder, QObject *parent = nullptr);

    // What one click on the calculate button does.
    void calculate();

private:
    SavingsInput gatherInput();

    FrmDataInput &m_dataInput;
    FrmResults &m_results;
    Dialogs &m_dialogs;
    const SharedState &m_shared;
    QString m_artWorkFolder;
};

} // namespace zorvane
