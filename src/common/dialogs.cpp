#include "dialogs.h"

#include "model/messages.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace zorvane {

namespace {

// Messages carry texts from project files, the database and the user; taken as markup, an <img>
// tag among them would load the file it names.
void showAsPlainText(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
}

} // namespace

void QtDialogs::warning(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text, QMessageBox::Ok, parent);
    showAsPlainText(box);
    box.exec();
}

bool QtDialogs::confirm(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    showAsPlainText(box);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

UnsavedChoice QtDialogs::askToSave(QWidget *parent, const QString &text,
                                   const UnsavedChoiceCaptions &captions)
{
    QMessageBox box(QMessageBox::Question, applicationTitle(), text, QMessageBox::NoButton, parent);
    showAsPlainText(box);
    QPushButton *save = box.addButton(captions.save, QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(captions.discard, QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(captions.cancel, QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return UnsavedChoice::Save;
    if (box.clickedButton() == discard)
        return UnsavedChoice::Discard;
    return UnsavedChoice::Cancel;
}

QString withFilterExtension(const QString &path, const QString &chosenFilter)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(chosenFilter);
    return match.hasMatch() ? path + u'.' + match.captured(1) : path;
}

QString QtDialogs::saveFileName(QWidget *parent, const QString &filter, const QString &proposedPath)
{
    QFileDialog dialog(parent, QString(), proposedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the chosen type's extension itself, so that its question about replacing
    // a file is asked about the name that will really be written.
    const auto followFilter = [&dialog](const QString &chosen) {
        const QString suffix = QFileInfo(withFilterExtension(QStringLiteral("x"), chosen)).suffix();
        dialog.setDefaultSuffix(suffix);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    followFilter(dialog.selectedNameFilter());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return withFilterExtension(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter());
}

QString QtDialogs::openFileName(QWidget *parent, const QString &filter, const QString &folder)
{
    return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
}

} // namespace zorvane
