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
    DayTypeName, // on a day type's line after line 13
};

struct ProjectText
{
    ProjectField field = ProjectField::ProjectName;
    // Which hour box for ProjectField::HourEntry, which day type for ProjectField::DayTypeName.
    int hourIndex = 0;

    bool operator==(const ProjectText &) const = default;
};

// The object name of the label that captions the field ("LblProjectName", ..., "LblFlow" for every
// hour box); also the name in the field's line key ("Day Type" for a day type's name).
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

// The plant model's line, written after line 13 when the project uses the plant's curves: its key
// "Plant Model" (padded as the other keys) and the seven figures in the plant screen's order, each
// a quoted plain number in percent, the units a whole number:
//   "Plant Model        : ","20","125","94","35","0.5","2.7","1"
// A project on the database's curves writes exactly the 13 lines. Readers of the 13 lines stop
// after the 37th field and never see this line.
inline constexpr const char *kPlantLineKey = "Plant Model";
inline constexpr int kPlantLineFields = 8; // the key and seven figures

// The plant line of a file: the plant's figures when it holds one good plant line; otherwise none,
// and when a plant line is there but cannot be taken (a figure missing, too many, not a number or
// out of its limits, or a second plant line), its line number in the file, counted from 1.
struct PlantLineRead
{
    std::optional<PlantParameters> plant;
    std::optional<int> lineNotTaken;
};
PlantLineRead readPlantLine(QByteArrayView data);

// The day types and the tariff, each a line after line 13 (after the plant line, when there is
// one), keys padded as the other keys and every value a quoted plain number but the name:
//   "Day Type           : ","Weekdays","260","40","40",...  (name, days per year, then the flow
//                                                            in percent at hours 0 to 23)
//   "Price Period       : ","8","20","0.3"                   (from hour, to hour, price per kWh)
//   "Demand Charge      : ","15","8","20"                    (charge per kW and month, from hour,
//                                                            to hour)
// one line per day type and per price period, in their order. A project without them writes
// none, so its file keeps its 13 lines (and its plant line).
inline constexpr const char *kDayTypeLineKey = "Day Type";
inline constexpr const char *kPricePeriodLineKey = "Price Period";
inline constexpr const char *kDemandChargeLineKey = "Demand Charge";
inline constexpr int kDayTypeLineFields = 3 + kHoursInDay; // the key, name, days, 24 percents
inline constexpr int kPricePeriodLineFields = 4;
inline constexpr int kDemandChargeLineFields = 4;
inline constexpr int kPercentPerFlowStep = 10;

// The day types and the tariff of a file. When any of their lines cannot be taken (a field
// missing or too many, a number that is none or out of its limits, a flow that is no step, a
// second demand charge) or they do not go together (more than kMaxDayTypes day types, days beyond
// a year, periods that overlap), none of them is taken, and lineNotTaken names that line, counted
// from 1.
struct DayTariffLinesRead
{
    DayTypes dayTypes;
    Tariff tariff;
    std::optional<int> lineNotTaken;
};
DayTariffLinesRead readDayTariffLines(QByteArrayView data);

// Reads the first 37 fields of data; what follows them is ignored (the plant line included: see
// readPlantLine). The method's list index is 1 to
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
