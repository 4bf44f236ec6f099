#include "frm_print.h"

// Placeholder until the layout's controls are built.

namespace zorvane {

FrmPrint::FrmPrint()
    : Screen(QStringLiteral("FrmPrint"), QStringLiteral("Print"), 11310, 11490, Qt::white)
{
}

} // namespace zorvane
