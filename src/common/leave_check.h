#pragma once

// The check that runs when the input focus is about to leave a text box.
//
// Qt moves the focus first and tells the box afterwards, which is too late to keep the focus in a
// box whose entry is refused. LeaveCheck therefore looks at the user's actions before any widget
// sees them: a mouse press that lands on another control of the same screen (caught at the window,
// before Qt hands out the focus), Tab and Backtab in the box, and an access key (Alt+letter) that
// would trigger another control. If the box's check refuses, the action is swallowed: the focus
// stays in the box and the other control does nothing (no click, no list opening).
//
// Closing the window, switching to another application and focus set by the program itself do not
// run the check.

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

class QWidget;

namespace zorvane {

class LeaveCheck : public QObject
{
    Q_OBJECT
public:
    explicit LeaveCheck(QWidget *screen);
    ~LeaveCheck() override;

    // check returns true when the entry may stand; it may change the box's text (rounding) and
    // show warnings. One check per box.
    void watch(QWidget *box, std::function<bool()> check);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The watched box that holds the focus in this screen, or nullptr.
    QWidget *focusedBox() const;
    // Runs the focused box's check for an action aimed at target; true lets the action through.
    bool allowLeaving(QWidget *box, QWidget *target);

    QPointer<QWidget> m_screen;
    std::map<QWidget *, std::function<bool()>> m_checks;
    bool m_checking = false;
};

} // namespace zorvane
