#include "leave_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace zorvane {

namespace {

// The control that a mouse press on widget would give the focus to or act on, or nullptr when
// the press changes nothing (a label, a frame, the window's background).
QWidget *actionTarget(QWidget *widget, QWidget *screen)
{
    for (QWidget *w = widget; w && w != screen; w = w->parentWidget()) {
        if (!w->isEnabled())
            return nullptr;
        if ((w->focusPolicy() & Qt::ClickFocus) || qobject_cast<QAbstractButton *>(w))
            return w;
    }
    return nullptr;
}

} // namespace

LeaveCheck::LeaveCheck(QWidget *screen) : QObject(screen), m_screen(screen)
{
    qApp->installEventFilter(this);
}

LeaveCheck::~LeaveCheck()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void LeaveCheck::watch(QWidget *box, std::function<bool()> check)
{
    m_checks[box] = std::move(check);
}

QWidget *LeaveCheck::focusedBox() const
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !m_screen || focus->window() != m_screen)
        return nullptr;
    return m_checks.count(focus) ? focus : nullptr;
}

bool LeaveCheck::allowLeaving(QWidget *box, QWidget *target)
{
    if (!target || target == box || box->isAncestorOf(target) || m_checking)
        return true;
    m_checking = true;
    const bool accepted = m_checks[box]();
    m_checking = false;
    if (!accepted && box->isVisible())
        box->setFocus(Qt::OtherFocusReason);
    return accepted;
}

bool LeaveCheck::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Caught at the window, before Qt gives the focus to the control under the pointer.
        auto *window = qobject_cast<QWindow *>(watched);
        if (!window || !m_screen || window != m_screen->windowHandle())
            break;
        QWidget *box = focusedBox();
        if (!box)
            break;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        QWidget *hit = m_screen->childAt(mouse->position().toPoint());
        if (!allowLeaving(box, actionTarget(hit, m_screen)))
            return true;
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            break;
        QWidget *box = focusedBox();
        if (!box || watched != box)
            break;
        if (!allowLeaving(box, m_screen))
            return true;
        break;
    }
    case QEvent::Shortcut: {
        // An access key aimed at another control of the same screen.
        auto *target = qobject_cast<QWidget *>(watched);
        if (!target || !m_screen || target->window() != m_screen)
            break;
        QWidget *box = focusedBox();
        if (box && !allowLeaving(box, target))
            return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zorvane
