#pragma once

// A label that behaves like a web link: under the pointer it is underlined and turns blue
// RGB(0, 85, 163) with a hand pointer; when the pointer leaves it is plain black again. A click
// (press and release over the label) hands the address to the desktop once, then the label returns
// to its plain look; the second click of a double-click opens nothing more. The address comes from
// a function, so the office directory can build it from the label's own text; an empty address
// opens nothing. The link also takes the focus with Tab, and Enter or Space then opens it as a
// click does; screen readers hear it as a link.

#include <QLabel>

#include <functional>

namespace zorvane {

class UrlOpener;

class HyperlinkLabel : public QLabel
{
    Q_OBJECT
public:
    HyperlinkLabel(QWidget *parent, const QString &name, UrlOpener &opener,
                   std::function<QString()> address);

    // Back to no underline and black, tracking ended.
    void resetLook();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void open();
    void startTracking();
    void setLinkLook(bool hovered);

    UrlOpener &m_opener;
    std::function<QString()> m_address;
    bool m_tracking = false;
    bool m_pressed = false;
};

} // namespace zorvane
