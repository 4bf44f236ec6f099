#include "hyperlink_label.h"

#include "keyboard_aids.h"
#include "url_opener.h"

#include <QMouseEvent>

namespace zorvane {

namespace {
const QColor kLinkHoverColour(0, 85, 163);
}

HyperlinkLabel::HyperlinkLabel(QWidget *parent, const QString &name, UrlOpener &opener,
                               std::function<QString()> address)
    : QLabel(parent), m_opener(opener), m_address(std::move(address))
{
    setObjectName(name);
    setMouseTracking(true);
    setTextFormat(Qt::PlainText);
    // Tab only: a click opens the link and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleRole(this, QAccessible::Link);
    setLinkLook(false);
}

void HyperlinkLabel::setLinkLook(bool hovered)
{
    QFont f = font();
    f.setUnderline(hovered);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, hovered ? kLinkHoverColour : QColor(Qt::black));
    setPalette(pal);
    if (hovered)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void HyperlinkLabel::startTracking()
{
    if (m_tracking)
        return;
    m_tracking = true;
    setLinkLook(true);
}

void HyperlinkLabel::resetLook()
{
    m_tracking = false;
    m_pressed = false;
    setLinkLook(false);
}

void HyperlinkLabel::enterEvent(QEnterEvent *event)
{
    startTracking();
    QLabel::enterEvent(event);
}

void HyperlinkLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (rect().contains(event->position().toPoint()))
        startTracking();
    QLabel::mouseMoveEvent(event);
}

void HyperlinkLabel::leaveEvent(QEvent *event)
{
    resetLook();
    QLabel::leaveEvent(event);
}

void HyperlinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        startTracking();
        m_pressed = true;
    }
    QLabel::mousePressEvent(event);
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        open();
    QLabel::mouseReleaseEvent(event);
}

void HyperlinkLabel::keyPressEvent(QKeyEvent *event)
{
    const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter;
    if (!press || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    open();
}

void HyperlinkLabel::open()
{
    const QString address = m_address();
    if (!address.isEmpty())
        m_opener.open(address);
    resetLook();
}

} // namespace zorvane
