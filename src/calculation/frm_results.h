#pragma once

// The results screen: the power graph of the present method against the inverter, and the payback
// analysis. It computes nothing; the savings calculation writes its labels, picture, graph title
// and legends, and the translation pass its fixed captions.

#include "common/screen.h"

namespace zorvane {

class FrmResults : public Screen
{
    Q_OBJECT
public:
    FrmResults();

Q_SIGNALS:
    void dataEntryRequested(); // CmdDataEntry
    void returnRequested();    // CmdReturn
    void contactRequested();   // CmdContactTarvo
    void printRequested();     // CmdPrint
};

} // namespace zorvane
