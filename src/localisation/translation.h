#pragma once

// The interface texts of the chosen language.
//
// The translation table has one column per language and 50 rows; each row goes to one fixed place
// of the screens (the row map below). Reading the rows and writing them are separate steps so the
// walk is tested without screens: readTranslationRows() walks the table, applyTranslation() hands
// each text to the place the row map names, through TranslationTargets, which the screen set
// implements over the real screens.

#include <QString>
#include <QStringList>

#include <span>

namespace zorvane {

class RecordSet;

inline constexpr int kTranslationRows = 50;
inline constexpr int kFirstMethodRow = 43; // rows 43..49: the seven method names
inline constexpr int kInverterNameRow = 50;

enum class ScreenId { Title, DataInput, Results, Directory };

enum class TargetKind {
    Caption, // a label's, button's or frame's caption
    WindowTitle, // the screen's title bar
    MethodItem, // an item of the data-entry screen's method list
    InverterName // the inverter curve's name, kept for the calculation
};

struct RowTarget
{
    int row; // 1-based, as stored
    ScreenId screen;
    const char16_t *control; // object name; empty for window titles and the inverter name
    TargetKind kind;
};

// The fixed places of rows 1..50, in row order.
std::span<const RowTarget> translationRowMap();

class TranslationTargets
{
public:
    virtual ~TranslationTargets() = default;
    virtual void setCaption(ScreenId screen, const QString &control, const QString &text) = 0;
    virtual void setWindowTitle(ScreenId screen, const QString &text) = 0;
    // The seven translated method names, list indexes 1..7.
    virtual void setMethodNames(const QStringList &names) = 0;
};

// The column to read for a language: the language itself when the table has such a column,
// otherwise the first of fallbackLanguages that is one, otherwise the table's first column.
QString languageColumn(const RecordSet &translation, const QString &language,
                       const QStringList &fallbackLanguages);

// Rows 1..50 of column, in stored order; rows the table lacks read as empty texts. Leaves the
// record set on row 50.
QStringList readTranslationRows(RecordSet &translation, const QString &column);

// Writes rows (as read above) into the targets and returns the inverter's name (row 50).
QString applyTranslation(const QStringList &rows, TranslationTargets &targets);

} // namespace zorvane
