#include "screen.h"

#include "keyboard_aids.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QPointer>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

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
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    setAutoFillBackground(true);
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

void Screen::showEvent(QShowEvent *event)
{
    showTitleInTitleBar();
    if (!m_centred) {
        m_centred = true;
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect area = screen->availableGeometry();
            move(area.center() - rect().center());
        }
    }
    QWidget::showEvent(event);
}

bool Screen::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        Q_EMIT activated();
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

} // namespace zorvane
