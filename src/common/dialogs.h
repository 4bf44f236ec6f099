#pragma once

// Every dialog the program shows goes through this interface, so that tests can answer them.
// QtDialogs shows the real thing; tests use a scripted stand-in (tests/support).

#include "model/messages.h"

#include <QString>

class QWidget;

namespace zorvane {

// The answers to "save the changed project first?".
enum class UnsavedChoice { Save, Discard, Cancel };

// The captions of that question's three buttons, in the chosen language.
struct UnsavedChoiceCaptions
{
    QString save;
    QString discard;
    QString cancel;
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // The caption of the message boxes: the program's name in the chosen language.
    void setTitle(const QString &title) { m_title = title; }
    QString title() const { return m_title.isEmpty() ? applicationTitle() : m_title; }

    // Modal message box captioned with title(), exclamation icon, one OK button.
    virtual void warning(QWidget *parent, const QString &text) = 0;

    // Modal question with Yes and No; true for Yes.
    virtual bool confirm(QWidget *parent, const QString &text) = 0;

    // Modal question with Save, Discard and Cancel; closing the box is Cancel.
    virtual UnsavedChoice askToSave(QWidget *parent, const QString &text,
                                    const UnsavedChoiceCaptions &captions)
        = 0;

    // File dialogs: the chosen full path, or an empty text when the user cancels. The filter is in
    // Qt's form ("Zorvane Calculator (*.QRX);;Text File (*.Txt)"). The save dialog starts at
    // proposedPath (a folder and a file name) and asks before replacing an existing file; a name
    // typed without an extension gets the one of the chosen file type. The open dialog starts in
    // folder.
    virtual QString saveFileName(QWidget *parent, const QString &filter,
                                 const QString &proposedPath)
        = 0;
    virtual QString openFileName(QWidget *parent, const QString &filter, const QString &folder) = 0;

private:
    QString m_title;
};

// path with the extension of the chosen filter ("Zorvane Calculator (*.QRX)" gives ".QRX") added
// when its file name has none; otherwise path as it is.
QString withFilterExtension(const QString &path, const QString &chosenFilter);

// The real dialogs.
class QtDialogs final : public Dialogs
{
public:
    void warning(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &text) override;
    UnsavedChoice askToSave(QWidget *parent, const QString &text,
                            const UnsavedChoiceCaptions &captions) override;
    QString saveFileName(QWidget *parent, const QString &filter,
                         const QString &proposedPath) override;
    QString openFileName(QWidget *parent, const QString &filter, const QString &folder) override;
};

} // namespace zorvane
