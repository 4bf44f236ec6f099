#pragma once

// The plain drawing controls of the screens: filled rectangles and straight lines.
//
// ShapeWidget keeps its top and height in twips as 32-bit floats, the way the duty-cycle bars are
// computed and read back, and maps them to pixels for drawing.

#include <QColor>
#include <QWidget>

namespace zorvane {

class ShapeWidget : public QWidget
{
    Q_OBJECT
public:
    ShapeWidget(QWidget *parent, const QString &name, QColor fill, bool border = false);

    void setLeftTwips(float left);
    void setWidthTwips(float width);
    void setTopTwips(float top);
    void setHeightTwips(float height);
    float topTwips() const { return m_topTwips; }
    float heightTwips() const { return m_heightTwips; }
    QColor fill() const { return m_fill; }
    void setFill(QColor fill);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateGeometryFromTwips();

    QColor m_fill;
    bool m_border = false;
    float m_leftTwips = 0;
    float m_topTwips = 0;
    float m_widthTwips = 0;
    float m_heightTwips = 0;
};

// A straight line between two points given in twips, relative to the parent. Drawn one pixel wide.
class LineWidget : public QWidget
{
    Q_OBJECT
public:
    LineWidget(QWidget *parent, const QString &name, double x1, double y1, double x2, double y2,
               QColor colour = Qt::black);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

} // namespace zorvane
