#include "captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace zorvane {

namespace {
QWidget *control(const QWidget *screen, const QString &name)
{
    return screen->findChild<QWidget *>(name);
}
} // namespace

QString captionOf(const QWidget *screen, const QString &name)
{
    QWidget *w = control(screen, name);
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(w))
        return frame->title();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    return {};
}

bool setCaptionOf(QWidget *screen, const QString &name, const QString &text)
{
    QWidget *w = control(screen, name);
    if (auto *label = qobject_cast<QLabel *>(w)) {
        label->setText(text);
        return true;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->setText(text);
        return true;
    }
    if (auto *frame = qobject_cast<QGroupBox *>(w)) {
        frame->setTitle(text);
        return true;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(text);
        return true;
    }
    return false;
}

} // namespace zorvane
