#include "page_fit.h"

#include <algorithm>

namespace zorvane {

QRectF fitCentred(QSizeF contentSize, QSizeF pageSize)
{
    if (contentSize.isEmpty() || pageSize.isEmpty())
        return {};
    const double scale = std::min(pageSize.width() / contentSize.width(),
                                  pageSize.height() / contentSize.height());
    const QSizeF size = contentSize * scale;
    return {QPointF((pageSize.width() - size.width()) / 2, (pageSize.height() - size.height()) / 2),
            size};
}

} // namespace zorvane
