#pragma once

// Dialogs that answer from a script instead of a person, and remember what they were asked.

#include "common/dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>

namespace zorvane::test {

class FakeDialogs final : public Dialogs
{
public:
    void warning(QWidget *, const QString &text) override { warnings << text; }
    bool confirm(QWidget *, const QString &text) override
    {
        questions << text;
        return confirmAnswer;
    }
    UnsavedChoice askToSave(QWidget *, const QString &text,
                            const UnsavedChoiceCaptions &captions) override
    {
        unsavedQuestions << text;
        unsavedCaptions = captions;
        return unsavedAnswer;
    }
    QString saveFileName(QWidget *, const QString &filter, const QString &proposedPath) override
    {
        filters << filter;
        startPaths << proposedPath;
        return next(saveAnswers);
    }
    QString openFileName(QWidget *, const QString &filter, const QString &folder) override
    {
        filters << filter;
        startPaths << folder;
        return next(openAnswers);
    }

    QStringList warnings;
    QStringList questions;
    QStringList filters;
    QStringList startPaths; // where each file dialog started
    QStringList unsavedQuestions;
    UnsavedChoiceCaptions unsavedCaptions;
    UnsavedChoice unsavedAnswer = UnsavedChoice::Discard;
    bool confirmAnswer = true;
    std::deque<QString> saveAnswers; // empty text: the user cancels
    std::deque<QString> openAnswers;

private:
    static QString next(std::deque<QString> &answers)
    {
        if (answers.empty())
            return {};
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace zorvane::test
