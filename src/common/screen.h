#pragma once

// Base of the program's screens: a fixed-size top-level window without minimise and maximise
// buttons, centred in the screen's usable area (the desktop less its panels) when it is first
// shown, title bar included, and moved inside that area where it would stick out. A screen that
// can hold its contents in less room (the analysis) is made resizable instead and starts no larger
// than that area. Closing the window calls the close
// handler the screen set gives it (the exit sequence), which may refuse the close (the user
// cancelled the question about an unsaved project). Every screen frames its focused control, lets
// Enter press the focused button and is announced to screen readers as a window with its title
// (keyboard_aids.h). A screen's background colour comes with a text colour to match, so a dark
// desktop theme, which brings light text, does not write white on the screen's white.
//
// On every screen the mouse wheel works on the control with the input focus only, and text can be
// dropped only there: neither may change another control behind the back of the focused one.

#include <QColor>
#include <QMargins>
#include <QPalette>
#include <QRect>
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

    // Lets the user resize the window down to minimum; it opens at preferred, or smaller when the
    // usable area of the screen is smaller.
    void makeResizable(QSize minimum, QSize preferred);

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
    // Sizes (when resizable) and places the window in the usable area of its screen.
    void placeOnScreen();

    std::function<bool()> m_closeHandler;
    ControlMarks *m_marks;
    bool m_placed = false;
    // Until the window manager has framed the window, the frame is an estimate; the first move
    // with the real frame places the window once more if it then sticks out.
    bool m_frameEstimated = false;
    bool m_resizable = false;
};

// Where a window whose frame (title bar and borders included) has frameSize goes in the usable
// area available: centred, and never sticking out over an edge. A window larger than the area
// keeps its top left corner in it, so the title bar and the close box stay reachable.
QPoint placedInside(QSize frameSize, QRect available);

// The largest client size that fits the usable area available with the frame around it.
QSize clientRoomIn(QRect available, QMargins frame);

// Colours of the layouts, given there as RGB triples.
inline QColor rgb(int red, int green, int blue)
{
    return QColor(red, green, blue);
}

// The text colour that reads on background: black on the light colours of the layouts, white on a
// dark one.
QColor textColourOn(QColor background);

// The colours of a printed page, whatever the desktop's palette: black on white paper, with the
// light greys of the layouts for buttons and headings.
QPalette paperPalette();

// Gives widget background behind it and the matching text colour (Window and WindowText, and for a
// button Button and ButtonText too), so its text stays readable whatever the desktop's palette.
void setBackgroundColours(QWidget *widget, QColor background);

} // namespace zorvane
