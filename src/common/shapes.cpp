#include "shapes.h"

#include "twips.h"

#include <QPainter>

namespace zorvane {

ShapeWidget::ShapeWidget(QWidget *parent, const QString &name, QColor fill, bool border)
    : QWidget(parent), m_fill(fill), m_border(border)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setLeftTwips(float left)
{
    m_leftTwips = left;
    updateGeometryFromTwips();
}

void ShapeWidget::setWidthTwips(float width)
{
    m_widthTwips = width;
    updateGeometryFromTwips();
}

void ShapeWidget::setTopTwips(float top)
{
    m_topTwips = top;
    updateGeometryFromTwips();
}

void ShapeWidget::setHeightTwips(float height)
{
    m_heightTwips = height;
    updateGeometryFromTwips();
}

void ShapeWidget::setFill(QColor fill)
{
    m_fill = fill;
    update();
}

void ShapeWidget::updateGeometryFromTwips()
{
    // Each edge is rounded on its own, so shapes that share an edge in twips (the bars on their
    // base line) share it in pixels too; rounding the top and the height separately would let a
    // bar end a pixel off.
    const int left = twipsToPixels(m_leftTwips);
    const int top = twipsToPixels(m_topTwips);
    const int right = twipsToPixels(double(m_leftTwips) + m_widthTwips);
    const int bottom = twipsToPixels(double(m_topTwips) + m_heightTwips);
    setGeometry(left, top, right - left, bottom - top);
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
    if (m_border) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

LineWidget::LineWidget(QWidget *parent, const QString &name, double x1, double y1, double x2,
                       double y2, QColor colour)
    : QWidget(parent), m_colour(colour)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int left = twipsToPixels(std::min(x1, x2));
    const int top = twipsToPixels(std::min(y1, y2));
    const int width = std::max(1, twipsToPixels(std::abs(x2 - x1)));
    const int height = std::max(1, twipsToPixels(std::abs(y2 - y1)));
    const bool vertical = x1 == x2;
    setGeometry(left, top, vertical ? 1 : width, vertical ? height : 1);
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
}

} // namespace zorvane
