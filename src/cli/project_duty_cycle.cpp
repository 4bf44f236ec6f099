#include "project_duty_cycle.h"

#include "localisation/program_texts.h"
#include "model/duty_cycle.h"
#include "model/project_tariff.h"
#include "projectfile/project_file.h"
#include "projectfile/project_file_io.h"

#include <QDir>
#include <QList>

namespace zorvane::cli {

namespace {

constexpr int kHoursLine = 12; // 1-based, as the file's lines are counted
constexpr int kTotalLine = 13;
// Lines 12 and 13 hold the hours' key and eleven hours, and the total's key and the total.
constexpr int kFieldsBeforeHours = kProjectFileFields - (1 + kFlowLevels) - 2;

// The lines of a file, each with its line end.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        lines << bytes.mid(start, next - start);
        start = next;
    }
    return lines;
}

} // namespace

std::variant<QByteArray, QString> withDutyCycle(const QByteArray &projectBytes,
                                                const std::array<QString, kFlowLevels> &hourTexts)
{
    const auto read = readProjectFile(projectBytes);
    if (const auto *error = std::get_if<ProjectFileError>(&read))
        return error->reason;
    ProjectRecord changed = std::get<ProjectRecord>(read);
    changed.hourEntries = hourTexts;
    changed.totalHours = dayTotalText(hourTexts);

    const QList<QByteArray> newLines = linesOf(writeProjectFile(changed));
    QList<QByteArray> lines = linesOf(projectBytes);
    const QString notLaidOut = QStringLiteral("its values do not stand one line each as saving "
                                              "writes them, so lines %1 and %2 cannot be replaced")
                                   .arg(kHoursLine)
                                   .arg(kTotalLine);
    if (lines.size() < kTotalLine || newLines.size() < kTotalLine)
        return notLaidOut;
    // A line end separates fields like a comma, so a readable file may still spread its values
    // over the lines in another way: lines 1 to 11 must hold exactly the fields before the hours,
    // and lines 12 and 13 the rest.
    const auto head = readProjectFile(lines.mid(0, kHoursLine - 1).join());
    const auto *headEnd = std::get_if<ProjectFileError>(&head);
    if (!headEnd || headEnd->fieldsRead != kFieldsBeforeHours
        || !std::holds_alternative<ProjectRecord>(readProjectFile(lines.mid(0, kTotalLine).join())))
        return notLaidOut;
    lines[kHoursLine - 1] = newLines[kHoursLine - 1];
    lines[kTotalLine - 1] = newLines[kTotalLine - 1];
    const QByteArray result = lines.join();

    // Lines 1 to 11 kept their bytes, so the file must now read as the changed project, and what
    // follows line 13 as before: a total whose closing quote is lost runs on into the plant line,
    // which the rewritten line 13 would bring to life.
    const auto reread = readProjectFile(result);
    const auto *project = std::get_if<ProjectRecord>(&reread);
    if (!project || !(*project == changed)
        || readPlantLine(result).plant != readPlantLine(projectBytes).plant)
        return notLaidOut;
    // Loading judges the encoding from the whole file: new lines 12 and 13 may tip the balance (a
    // lone byte above 7F gone, zero bytes closer together), and a file that the program refuses to
    // load is lost to it.
    if (const auto encoding = foreignTextEncoding(result))
        return QStringLiteral("with the new lines %1 and %2 it would read as %3 text, which a "
                              "project file must not")
            .arg(kHoursLine)
            .arg(kTotalLine)
            .arg(*encoding);
    return result;
}

std::optional<QString> replaceDutyCycle(const QString &projectPath,
                                        const std::array<QString, kFlowLevels> &hourTexts)
{
    const ProgramTexts english; // bin-log reads no database, so its messages stay English
    auto loaded = loadProjectFile(projectPath, english);
    if (const auto *warning = std::get_if<QString>(&loaded))
        return *warning;
    // Its day types make its duty cycle and would hide the hours: the log's day types are what
    // such a project takes.
    if (!std::get<LoadedProjectFile>(loaded).project.dayTypes.empty())
        return QStringLiteral(
                   "The duty cycle cannot be put into the project file \"%1\": its day "
                   "types make its duty cycle; give bin-log --day-types to replace them.")
            .arg(QDir::toNativeSeparators(projectPath));
    auto replaced = withDutyCycle(std::get<LoadedProjectFile>(loaded).bytes, hourTexts);
    if (const auto *reason = std::get_if<QString>(&replaced))
        return QStringLiteral("The duty cycle cannot be put into the project file \"%1\": %2.")
            .arg(QDir::toNativeSeparators(projectPath), *reason);
    return saveProjectFileBytes(projectPath, std::get<QByteArray>(replaced), english);
}

std::optional<QString> replaceDayTypes(const QString &projectPath, const DayTypes &dayTypes)
{
    const ProgramTexts english; // bin-log reads no database, so its messages stay English
    auto loaded = loadProjectFile(projectPath, english);
    if (const auto *warning = std::get_if<QString>(&loaded))
        return *warning;
    ProjectRecord project = std::get<LoadedProjectFile>(loaded).project;
    project.dayTypes = dayTypes;
    if (const auto problem = showDayTypeDutyCycle(project))
        return QStringLiteral("The day types cannot be put into the project file \"%1\": %2")
            .arg(QDir::toNativeSeparators(projectPath),
                 dayTypeProblemText(*problem, DayTariffTexts {}));
    return saveProjectFileBytes(projectPath, writeProjectFile(project), english);
}

} // namespace zorvane::cli
