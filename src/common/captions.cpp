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

QString spokenCaption(const QString &caption)
{
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&x" is x with its access key mark, "&&" a plain "&".
        if (caption.at(i) == u'&' && ++i == caption.size())
            break;
        spoken += caption.at(i);
    }
    spoken = spoken.trimmed();
    if (spoken.endsWith(u':'))
        spoken.chop(1);
    return spoken.trimmed();
}

} // namespace zorvane
