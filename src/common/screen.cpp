#include "screen.h"

#include "keyboard_aids.h"
#include "twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

namespace zorvane {

namespace {

// What the title bar is given for an empty title: the platform would put the application's name
// into an empty one, and a blank shows nothing just as well.
const QString kBlankTitleBar = QStringLiteral(" ");

// The control of the screen that has the input focus, or nullptr.
QWidget *focusIn(const QWidget *screen)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == screen ? focus : nullptr;
}

bool holdsFocus(const QWidget *screen, const QWidget *control)
{
    const QWidget *focus = focusIn(screen);
    return focus && (focus == control || focus->isAncestorOf(control));
}

// Input that would change a control other than the one with the focus, without the focus ever
// passing through it: a wheel over a list (Qt hands the list the focus and a new value in one go,
// past the leave check of the box that had the focus) and text dropped onto another box. As on
// most desktops, the wheel works on the control with the focus only, and a drop lands only there.
class ForeignInputGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Wheel: {
            // Caught at the window, before Qt gives the focus to the control under the pointer.
            auto *window = qobject_cast<QWindow *>(watched);
            auto *screen
                = window ? qobject_cast<Screen *>(QWidget::find(window->winId())) : nullptr;
            if (!screen || screen->windowHandle() != window)
                break;
            const auto *wheel = static_cast<QWheelEvent *>(event);
            QWidget *hit = screen->childAt(wheel->position().toPoint());
            if (hit && !holdsFocus(screen, hit))
                return true;
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto *target = qobject_cast<QWidget *>(watched);
            auto *screen = target ? qobject_cast<Screen *>(target->window()) : nullptr;
            if (!screen || target == screen || holdsFocus(screen, target))
                break;
            static_cast<QDropEvent *>(event)->ignore();
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The frame a window manager puts around a window before it has done so: a title bar of the
// style's height and thin borders. Used only until the real frame is known.
QMargins estimatedFrame(const QWidget *window)
{
    constexpr int kBorderPixels = 4;
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {kBorderPixels, titleBar + kBorderPixels, kBorderPixels, kBorderPixels};
}

void guardForeignInput()
{
    static QPointer<ForeignInputGuard> guard;
    if (!guard && qApp) {
        guard = new ForeignInputGuard(qApp);
        qApp->installEventFilter(guard);
    }
}

} // namespace

Screen::Screen(const QString &name, const QString &title, int clientWidthTwips,
               int clientHeightTwips, QColor background)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::WindowSystemMenuHint)
{
    setObjectName(name);
    setWindowTitle(title);
    setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    setBackgroundColours(this, background);
    setFont(arialFont(8.25));
    m_marks = new ControlMarks(this);
    new KeyboardRules(this);
    setAccessibleRole(this, QAccessible::Window);
    guardForeignInput();
}

void Screen::closeEvent(QCloseEvent *event)
{
    if (m_closeHandler && !m_closeHandler()) {
        event->ignore();
        return;
    }
    event->accept();
}

void Screen::makeResizable(QSize minimum, QSize preferred)
{
    m_resizable = true;
    setMinimumSize(minimum);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(preferred.expandedTo(minimum));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
}

void Screen::showEvent(QShowEvent *event)
{
    showTitleInTitleBar();
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    QWidget::showEvent(event);
}

void Screen::placeOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    m_frameEstimated = frame.isNull();
    if (m_frameEstimated)
        frame = estimatedFrame(this);
    if (m_resizable)
        resize(size().boundedTo(clientRoomIn(area, frame)).expandedTo(minimumSize()));
    // move() places a window by its frame's top left corner once the frame is known; before the
    // window is first shown it places the client area, which then goes inside the frame.
    const QPoint frameTopLeft = placedInside(size().grownBy(frame), area);
    move(m_frameEstimated ? frameTopLeft + QPoint(frame.left(), frame.top()) : frameTopLeft);
}

bool Screen::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Q_EMIT activated();
    if (event->type() == QEvent::Move && m_frameEstimated && windowHandle()
        && !windowHandle()->frameMargins().isNull()) {
        m_frameEstimated = false;
        const QScreen *screen = this->screen();
        if (screen && !screen->availableGeometry().contains(frameGeometry()))
            placeOnScreen();
    }
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowTitleChange)
        showTitleInTitleBar();
    return handled;
}

void Screen::showTitleInTitleBar()
{
    QWindow *window = windowHandle();
    if (window && windowTitle().isEmpty())
        window->setTitle(kBlankTitleBar);
}

QPoint placedInside(QSize frameSize, QRect available)
{
    const QPoint centred(available.left() + (available.width() - frameSize.width()) / 2,
                         available.top() + (available.height() - frameSize.height()) / 2);
    // The right and bottom edges first, then the left and top ones, which win when the window is
    // the larger.
    const int x = std::max(available.left(),
                           std::min(centred.x(), available.right() + 1 - frameSize.width()));
    const int y = std::max(available.top(),
                           std::min(centred.y(), available.bottom() + 1 - frameSize.height()));
    return {x, y};
}

QSize clientRoomIn(QRect available, QMargins frame)
{
    return available.marginsRemoved(frame).size();
}

QColor textColourOn(QColor background)
{
    // Relative luminance (ITU-R BT.709 weights, as in WCAG 2's contrast ratio); above the middle,
    // black text has the better contrast.
    constexpr double kMiddleLuminance = 0.5;
    const double luminance
        = 0.2126 * background.redF() + 0.7152 * background.greenF() + 0.0722 * background.blueF();
    return luminance > kMiddleLuminance ? QColor(Qt::black) : QColor(Qt::white);
}

QPalette paperPalette()
{
    // A light desktop palette is paper's already; a dark one gives way to the style's own light
    // palette.
    QPalette paper = QApplication::palette();
    if (textColourOn(paper.color(QPalette::Window)) != QColor(Qt::black)
        || textColourOn(paper.color(QPalette::Base)) != QColor(Qt::black))
        paper = QApplication::style()->standardPalette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::ButtonText, Qt::black);
    paper.setColor(QPalette::Base, Qt::white);
    return paper;
}

void setBackgroundColours(QWidget *widget, QColor background)
{
    QPalette pal = widget->palette();
    const QColor text = textColourOn(background);
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    if (qobject_cast<QAbstractButton *>(widget)) {
        pal.setColor(QPalette::Button, background);
        pal.setColor(QPalette::ButtonText, text);
    }
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

} // namespace zorvane
