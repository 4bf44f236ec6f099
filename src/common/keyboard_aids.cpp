#include "keyboard_aids.h"

#include "common/plain_text.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

namespace zorvane {

namespace {

// Dark blue on the grey and white faces of the screens; red for a refused entry.
const QColor kFocusFrameColour(0, 85, 163);
const QColor kRefusedFrameColour(220, 0, 0);
constexpr int kFocusFramePixels = 2;
constexpr int kRefusedFramePixels = 2;

const char *const kRoleProperty = "zorvaneAccessibleRole";

// A widget announced with the role it was given. Its name is the accessible name set on it, or a
// label's text; its press action arrives as the Space key, which the widget handles itself.
class RoleAccessible final : public QAccessibleWidget
{
public:
    RoleAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (auto *label = qobject_cast<QLabel *>(widget()))
                return label->text();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction() || !pressable()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &press);
    }

private:
    bool pressable() const { return role() == QAccessible::Button || role() == QAccessible::Link; }
};

QAccessibleInterface *roleFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoleAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

ControlMarks::ControlMarks(QWidget *screen) : QObject(screen), m_screen(screen)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusChanged(now); });
}

void ControlMarks::focusChanged(QWidget *now)
{
    retarget(m_focus, now && m_screen && now->window() == m_screen ? now : nullptr);
}

void ControlMarks::markRefusal(QWidget *box, const std::optional<QString> &reason)
{
    if (!reason) {
        if (m_refused != box)
            return;
        setRefused(nullptr);
        box->setToolTip(QString());
        box->setAccessibleDescription(QString());
        QToolTip::hideText();
        return;
    }
    setRefused(box);
    box->setToolTip(plainToolTip(*reason)); // worded by the database
    box->setAccessibleDescription(*reason);
    // Shown at once under the box, without waiting for the pointer; the focus stays in the box.
    if (box->isVisible())
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), plainToolTip(*reason), box);
}

void ControlMarks::setRefused(QWidget *box)
{
    retarget(m_refused, box);
}

void ControlMarks::retarget(QPointer<QWidget> &slot, QWidget *widget)
{
    if (slot == widget)
        return;
    QWidget *old = slot;
    slot = widget;
    if (old) {
        if (old != m_focus && old != m_refused)
            old->removeEventFilter(this);
        old->update();
    }
    if (widget) {
        widget->installEventFilter(this);
        widget->update();
    }
}

bool ControlMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || m_painting)
        return QObject::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || (widget != m_focus && widget != m_refused))
        return QObject::eventFilter(watched, event);
    // The control paints itself first; the marks go on top, inside its own rectangle.
    m_painting = true;
    static_cast<QObject *>(widget)->event(event);
    m_painting = false;
    paintMarks(widget);
    return true;
}

void ControlMarks::paintMarks(QWidget *widget)
{
    QPainter painter(widget);
    painter.setBrush(Qt::NoBrush);
    QRect edge = widget->rect();
    if (widget == m_refused) {
        QPen pen(kRefusedFrameColour, kRefusedFramePixels);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        const int half = kRefusedFramePixels / 2;
        painter.drawRect(edge.adjusted(half, half, -half, -half));
        edge.adjust(kRefusedFramePixels, kRefusedFramePixels, -kRefusedFramePixels,
                    -kRefusedFramePixels);
    }
    if (widget == m_focus) {
        QPen pen(kFocusFrameColour, kFocusFramePixels,
                 widget == m_refused ? Qt::DotLine : Qt::SolidLine);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        const int half = kFocusFramePixels / 2;
        painter.drawRect(edge.adjusted(half, half, -half, -half));
    }
}

KeyboardRules::KeyboardRules(QWidget *screen) : QObject(screen), m_screen(screen)
{
    qApp->installEventFilter(this);
}

KeyboardRules::~KeyboardRules()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool KeyboardRules::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !m_screen || widget->window() != m_screen)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;

    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && modifiers == Qt::NoModifier) {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (button && button->isEnabled() && button->hasFocus()) {
            button->click();
            return true;
        }
    }

    // An access key of the screen never arrives here: the shortcut has taken it. What is left
    // would type its letter into the box. Ctrl+Alt is AltGr on some keyboards and types for real.
    const bool box = qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget);
    if (box && modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier)
        && !key->text().isEmpty())
        return true;
    return QObject::eventFilter(watched, event);
}

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

} // namespace zorvane
