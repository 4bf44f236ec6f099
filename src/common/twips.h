#pragma once

// Screen geometry is written in twips, as the layouts of the screens are: 1440 twips to the inch,
// 15 twips to the pixel at 96 dots per inch. These helpers place controls from those numbers.

#include <QFont>
#include <QRect>
#include <QtGlobal>

class QWidget;

namespace zorvane {

inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    return qRound(twips / kTwipsPerPixel);
}

inline QRect twipsRect(double left, double top, double width, double height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Sets a control's geometry relative to its parent, in twips.
void placeTwips(QWidget *widget, double left, double top, double width, double height);

// Arial at a point size as the layouts give them (8.25, 9.75, 12, ...). Arial is resolved by the
// font configuration; Liberation Sans has the same metrics.
QFont arialFont(double points, bool bold = false);

} // namespace zorvane
