#pragma once

// The project file: one project (ProjectRecord) as 13 lines of comma-separated fields in
// Windows-1252 bytes, each line ending in CR LF. Every line starts with a key naming the label of
// its value (for people reading the file); the values follow as quoted texts, except the method's
// list index, which is a bare number. Reading goes by position only: 37 fields, keys dropped.
//
// This is pure logic on bytes; the controller (project_file_controller.h) does the dialogs, the
// file system and the screen.

#include "model/project_record.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace zorvane {

inline constexpr int kProjectFileLines = 13;
inline constexpr int kProjectFileFields = 37;

// The value of a project that a message is about, named as its line in the file names it.
enum class ProjectField {
    ProjectName,
    ProjectEngineer,
    ProjectDate,
    PowerUnits,
    CurrencyUnits,
    EnergyRate,
    LoadPower,
    FlowControl,
    Operation,
    InverterCost,
    UtilityRebate,
    HourEntry,
    TotalHours,
};

struct ProjectText
{
    ProjectField field = ProjectField::ProjectName;
    int hourIndex = 0; // which hour box, for ProjectField::HourEntry only

    bool operator==(const ProjectText &) const = default;
};

// The object name of the label that captions the field ("LblProjectName", ..., "LblFlow" for every
// hour box); also the name in the field's line key.
QString labelNameOf(ProjectField field);

// The file's bytes. Only texts that findUnencodableCharacter() accepts are written faithfully; a
// character without a byte would come out as "?", so callers refuse such a project first.
QByteArray writeProjectFile(const ProjectRecord &project);

struct UnencodableCharacter
{
    ProjectText where;
    QString character; // the whole character, also when it lies outside the 16-bit range
};

// The first text (in file order) holding a character that Windows-1252 has no byte for.
std::optional<UnencodableCharacter> findUnencodableCharacter(const ProjectRecord &project);

// The first text (in file order) holding a double quote, which would end its field early when the
// file is read back.
std::optional<ProjectText> findDoubleQuote(const ProjectRecord &project);

struct ProjectFileError
{
    int fieldsRead = 0;
    QString reason; // completes "... cannot be loaded: <reason>."
};

// Reads the first 37 fields of data; what follows them is ignored. The method's list index is 1 to
// 7 when the file holds that whole number as a bare field, and 0 (the blank method) for anything
// else. Hour texts are given as stored, empty ones included; the method's text is the stored one.
std::variant<ProjectRecord, ProjectFileError> readProjectFile(QByteArrayView data);

// Checks a read project's list texts against the items of the two unit lists (exactly, letter
// case included), power units first. Gives the field whose text is no item, or nothing.
std::optional<ProjectField> checkListTexts(const ProjectRecord &project,
                                           const QStringList &powerUnitItems,
                                           const QStringList &currencyItems);

// The encoding that data is evidently written in when a text editor has saved the project in
// another one than Windows-1252: "UTF-16" (a byte-order mark, or zero bytes between the
// characters) or "UTF-8" (its byte-order mark before anything beyond ASCII, or bytes above 7F
// that all pair up into UTF-8 sequences for characters that Windows-1252 also has, as when "€"
// was saved as UTF-8). Nothing for data that may well be Windows-1252, plain ASCII included.
std::optional<QString> foreignTextEncoding(QByteArrayView data);

} // namespace zorvane
