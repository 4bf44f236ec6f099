#pragma once

// Every dialog the program shows goes through this interface, so that tests can answer them.
// QtDialogs shows the real thing; tests use a scripted stand-in (tests/support).

#include <QString>

class QWidget;

namespace zorvane {

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // Modal message box captioned with the application title, exclamation icon, one OK button.
    virtual void warning(QWidget *parent, const QString &text) = 0;

    // Modal question with Yes and No; true for Yes.
    virtual bool confirm(QWidget *parent, const QString &text) = 0;

    // File dialogs: the chosen full path, or an empty text when the user cancels. The filter is in
    // Qt's form ("Zorvane Calculator (*.QRX);;Text File (*.Txt)"). The save dialog asks before
    // replacing an existing file.
    virtual QString saveFileName(QWidget *parent, const QString &filter) = 0;
    virtual QString openFileName(QWidget *parent, const QString &filter) = 0;
};

// The real dialogs.
class QtDialogs final : public Dialogs
{
public:
    void warning(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &text) override;
    QString saveFileName(QWidget *parent, const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &filter) override;
};

} // namespace zorvane
