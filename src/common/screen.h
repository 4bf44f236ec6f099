#pragma once

// Base of the program's five screens: a fixed-size top-level window without minimise and maximise
// buttons, centred on the screen when it is first shown. Closing the window calls the close
// handler the screen set gives it (the exit sequence), which may refuse the close (the user
// cancelled the question about an unsaved project). Every screen frames its focused control, lets
// Enter press the focused button and is announced to screen readers as a window with its title
// (keyboard_aids.h).
//
// On every screen the mouse wheel works on the control with the input focus only, and text can be
// dropped only there: neither may change another control behind the back of the focused one.

#include <QColor>
#include <QWidget>

#include <functional>

namespace zorvane {

class ControlMarks;

class Screen : public QWidget
{
    Q_OBJECT
public:
    // clientWidthTwips / clientHeightTwips: the client area in twips.
    Screen(const QString &name, const QString &title, int clientWidthTwips, int clientHeightTwips,
           QColor background);

    // handler: true lets the window close, false keeps it open.
    void setCloseHandler(std::function<bool()> handler) { m_closeHandler = std::move(handler); }

    // The focus frame and the mark of a refused entry.
    ControlMarks &marks() { return *m_marks; }

Q_SIGNALS:
    // Emitted each time the screen becomes the active window (the activation event).
    void activated();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    // An empty title leaves the title bar empty.
    void showTitleInTitleBar();

    std::function<bool()> m_closeHandler;
    ControlMarks *m_marks;
    bool m_centred = false;
};

// Colours of the layouts, given there as RGB triples.
inline QColor rgb(int red, int green, int blue)
{
    return QColor(red, green, blue);
}

} // namespace zorvane
