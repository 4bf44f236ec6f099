#pragma once

// The print layout: a screen that is never shown. A print request copies the live screens' texts
// into it and prints an image of it as one page.

#include "common/screen.h"

namespace zorvane {

class FrmPrint : public Screen
{
    Q_OBJECT
public:
    FrmPrint();
};

} // namespace zorvane
