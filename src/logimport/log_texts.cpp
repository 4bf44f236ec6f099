#include "log_texts.h"

namespace zorvane {

QString badRowText(const BadRow &row, const ProgramTexts &texts)
{
    switch (row.kind) {
    case BadRowKind::OpenQuote:
        return texts(ProgramText::LogRowOpenQuote);
    case BadRowKind::TooManyFields:
        return texts(ProgramText::LogRowTooManyFields)
            .arg(row.fieldCount)
            .arg(row.expectedFieldCount);
    case BadRowKind::TooFewFields:
        return texts(ProgramText::LogRowTooFewFields)
            .arg(row.fieldCount)
            .arg(row.expectedFieldCount);
    case BadRowKind::NoDateTime:
        return texts(ProgramText::LogRowNoDateTime).arg(row.column, row.text);
    case BadRowKind::NoNumber:
        return texts(ProgramText::LogRowNoNumber).arg(row.column, row.text);
    case BadRowKind::NotAfterPrevious:
        return texts(ProgramText::LogRowNotAfterPrevious).arg(row.text);
    }
    return row.reason;
}

QString logRefusalText(const LogError &error, const ProgramTexts &texts)
{
    switch (error.refusal) {
    case LogRefusal::Empty:
        return texts(ProgramText::LogRefusedEmpty);
    case LogRefusal::NoRows:
        return texts(ProgramText::LogRefusedNoRows);
    case LogRefusal::NoHeader:
        return texts(ProgramText::LogRefusedNoHeader).arg(error.line);
    case LogRefusal::NoColumn:
        return texts(ProgramText::LogRefusedNoColumn).arg(error.column, error.columns);
    case LogRefusal::SameColumn:
        return texts(ProgramText::LogRefusedSameColumn).arg(error.column);
    case LogRefusal::NoDateInColumn:
        return texts(ProgramText::LogRefusedNoDateInColumn).arg(error.column);
    case LogRefusal::NoDateBesideColumn:
        return texts(ProgramText::LogRefusedNoDateBesideColumn).arg(error.column);
    case LogRefusal::NoDateAndNumber:
        return texts(ProgramText::LogRefusedNoDateAndNumber);
    case LogRefusal::NoLineEnd:
        return texts(ProgramText::LogRefusedNoLineEnd).arg(error.line).arg(kMaxLineBytes);
    case LogRefusal::AmbiguousDateOrder:
        // The reader words this for the command line's options; here the choice is the dialog's
        // "Dates with slashes".
        return texts(ProgramText::ImportLogDatesAmbiguous);
    case LogRefusal::Other:
        break;
    }
    return texts(ProgramText::ImportLogRefused).arg(error.reason);
}

} // namespace zorvane
