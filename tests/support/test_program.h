#pragma once

// The whole program on a database copy, with the person replaced by the fake dialogs, URL opener
// and print dialogs, and the two things screen tests keep doing to it. Header only: a test that
// includes it links the shell.

#include "shell/frm_title.h"
#include "shell/screen_set.h"

#include "support/fake_dialogs.h"
#include "support/fake_print_dialogs.h"
#include "support/fake_url_opener.h"
#include "support/test_database.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

namespace zorvane::test {

struct Program
{
    explicit Program(const TestDatabase &copy)
        : screens(dialogs, opener, printDialogs, copy.folder())
    { }
    FakeDialogs dialogs;
    FakeUrlOpener opener;
    FakePrintDialogs printDialogs;
    ScreenSet screens;
};

// Clicks the button called name on screen (a failed check when there is none).
inline void click(QWidget *screen, const QString &name)
{
    auto *button = screen->findChild<QAbstractButton *>(name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}

// Picks language on the title screen as the person does.
inline void pickLanguage(ScreenSet &screens, const QString &language)
{
    QComboBox *list = screens.title().languageList();
    const int index = list->findText(language);
    QVERIFY(index >= 0);
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

} // namespace zorvane::test
