#pragma once

// The print layout: a screen that is never shown. A print request (print_request.h) copies the
// live screens' texts into it with fill() and prints an image of the whole layout as one page.
//
// Its controls carry the names the report's texts are addressed by: captions such as
// LblEnergyRate, value labels such as TxtEnergyRate (every "Txt" control here is a label), the
// duty-cycle chart's TxtHourEntry0..10 and ShpDutyBar0..10, and the payback table's labels named
// as on the results screen. Before the first request they hold their design texts ("1", "2", ...).

#include "common/screen.h"

namespace zorvane {

class ShapeWidget;
struct ReportContents;

class FrmPrint : public Screen
{
    Q_OBJECT
public:
    FrmPrint();

    // Writes every text of the report into the control of the same name and sets the bars.
    void fill(const ReportContents &contents);

    ShapeWidget *dutyBar(int level) const;
};

} // namespace zorvane
