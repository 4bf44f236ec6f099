#include "project_file_io.h"

#include "common/safe_file.h"
#include "entry/frm_data_input.h"
#include "localisation/file_texts.h"
#include "localisation/program_texts.h"
#include "project_file.h"

#include <QDir>
#include <QFile>

namespace zorvane {

QString projectLoadFailure(const QString &path, const QString &reason, const ProgramTexts &texts)
{
    return texts(ProgramText::ProjectLoadFailed).arg(QDir::toNativeSeparators(path), reason);
}

std::variant<LoadedProjectFile, QString> loadProjectFile(const QString &path,
                                                         const ProgramTexts &texts)
{
    auto opened = openOrdinaryFile(path);
    if (const auto *failure = std::get_if<FileFailure>(&opened))
        return projectLoadFailure(path, fileFailureReason(*failure, texts), texts);
    return loadProjectFile(*std::get<std::unique_ptr<QFile>>(opened), path, texts);
}

std::variant<LoadedProjectFile, QString> loadProjectFile(QIODevice &device, const QString &path,
                                                         const ProgramTexts &texts)
{
    LoadedProjectFile loaded;
    // To the end, one byte past the limit at most: a pipe hands its data over in pieces, and
    // whatever arrives beyond the limit is not read into memory.
    while (loaded.bytes.size() <= kMaxProjectFileBytes) {
        const QByteArray piece = device.read(kMaxProjectFileBytes + 1 - loaded.bytes.size());
        if (piece.isEmpty())
            break; // the end, or a failure said below
        loaded.bytes += piece;
    }
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    if (file && file->error() != QFileDevice::NoError)
        return projectLoadFailure(path, file->errorString(), texts);
    if (loaded.bytes.size() > kMaxProjectFileBytes)
        return projectLoadFailure(path, texts(ProgramText::ProjectFileTooLarge), texts);
    if (const auto encoding = foreignTextEncoding(loaded.bytes))
        return projectLoadFailure(path, texts(ProgramText::ProjectFileWrongEncoding).arg(*encoding),
                                  texts);

    auto read = readProjectFile(loaded.bytes);
    // The reader's one failure is data that ends too soon; its reason is worded here again so
    // that it follows the chosen language.
    if (std::holds_alternative<ProjectFileError>(read)) {
        return projectLoadFailure(
            path, texts(ProgramText::ProjectFileEnded).arg(kProjectFileFields), texts);
    }
    loaded.project = std::get<ProjectRecord>(std::move(read));
    const auto refused = checkListTexts(loaded.project, FrmDataInput::powerUnitItems(),
                                        FrmDataInput::currencyItems());
    if (refused == ProjectField::PowerUnits) {
        return projectLoadFailure(
            path, texts(ProgramText::ProjectFileNotPowerUnit).arg(loaded.project.powerUnits),
            texts);
    }
    if (refused == ProjectField::CurrencyUnits) {
        return projectLoadFailure(
            path, texts(ProgramText::ProjectFileNotCurrency).arg(loaded.project.currencyUnits),
            texts);
    }
    const PlantLineRead plant = readPlantLine(loaded.bytes);
    loaded.project.plant = plant.plant;
    loaded.plantLineNotTaken = plant.lineNotTaken;
    DayTariffLinesRead dayTariff = readDayTariffLines(loaded.bytes);
    loaded.project.dayTypes = std::move(dayTariff.dayTypes);
    loaded.project.tariff = std::move(dayTariff.tariff);
    loaded.dayTariffLineNotTaken = dayTariff.lineNotTaken;
    return loaded;
}

QString plantLineWarning(const QString &path, int lineNumber, const ProgramTexts &texts)
{
    return texts(ProgramText::PlantLineNotTaken)
        .arg(QDir::toNativeSeparators(path), QString::number(lineNumber));
}

QString dayTariffLineWarning(const QString &path, int lineNumber, const ProgramTexts &texts)
{
    return texts(ProgramText::DayTariffLineNotTaken)
        .arg(QDir::toNativeSeparators(path), QString::number(lineNumber));
}

std::optional<QString> saveProjectFileBytes(const QString &path, const QByteArray &bytes,
                                            const ProgramTexts &texts)
{
    if (const auto failure = replaceFile(path, bytes)) {
        return texts(ProgramText::ProjectSaveFailed)
            .arg(QDir::toNativeSeparators(path), fileFailureReason(*failure, texts));
    }
    return std::nullopt;
}

} // namespace zorvane
