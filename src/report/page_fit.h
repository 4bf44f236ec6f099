#pragma once

// Where the print layout goes on the printed page: as large as the page's printable area allows
// with its proportions kept, centred on the page.

#include <QRectF>
#include <QSizeF>

namespace zorvane {

// The target rectangle, in the printable area's coordinates, for content of contentSize on a
// printable area of pageSize. An empty size on either side gives an empty rectangle.
QRectF fitCentred(QSizeF contentSize, QSizeF pageSize);

} // namespace zorvane
