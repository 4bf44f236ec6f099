#pragma once

// What makes a screen usable with the keyboard alone and with a screen reader, beyond what the
// widgets do by themselves:
// - ControlMarks draws a clear frame on the control that has the focus, and a red frame on a box
//   whose entry is refused. Both are painted over the control itself after it has painted, so no
//   control is added, moved or resized.
// - KeyboardRules lets Enter press the focused button as Space does, and keeps Alt with a letter
//   that is no access key of the screen from typing that letter into a box.
// - setAccessibleRole() gives a plain widget the role a screen reader should announce (a window,
//   a button, a link); such a widget offers the press action, which reaches it as the Space key.

#include <QAccessible>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace zorvane {

class ControlMarks : public QObject
{
    Q_OBJECT
public:
    // Follows the focus within screen from now on.
    explicit ControlMarks(QWidget *screen);

    QWidget *focusTarget() const { return m_focus; }
    // The box marked as refused, or nullptr.
    QWidget *refused() const { return m_refused; }
    void setRefused(QWidget *box);
    // Marks box as refused with reason as its tool tip and description, shown at once under the
    // box; no reason clears the mark when box has it.
    void markRefusal(QWidget *box, const std::optional<QString> &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusChanged(QWidget *now);
    void retarget(QPointer<QWidget> &slot, QWidget *widget);
    void paintMarks(QWidget *widget);

    QPointer<QWidget> m_screen;
    QPointer<QWidget> m_focus;
    QPointer<QWidget> m_refused;
    bool m_painting = false;
};

class KeyboardRules : public QObject
{
    Q_OBJECT
public:
    explicit KeyboardRules(QWidget *screen);
    ~KeyboardRules() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_screen;
};

void setAccessibleRole(QWidget *widget, QAccessible::Role role);

} // namespace zorvane
