#include "frm_results.h"

// Placeholder until the screen's controls are built.

namespace zorvane {

FrmResults::FrmResults()
    : Screen(QStringLiteral("FrmResults"), QStringLiteral("Analysis Results"), 11625, 8685,
             Qt::white)
{
}

} // namespace zorvane
