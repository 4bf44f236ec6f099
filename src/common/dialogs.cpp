#include "dialogs.h"

#include "messages.h"

#include <QFileDialog>
#include <QMessageBox>

namespace zorvane {

void QtDialogs::warning(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

bool QtDialogs::confirm(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::saveFileName(QWidget *parent, const QString &filter)
{
    // Qt's dialog asks before replacing an existing file unless told otherwise.
    return QFileDialog::getSaveFileName(parent, QString(), QString(), filter);
}

QString QtDialogs::openFileName(QWidget *parent, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

} // namespace zorvane
