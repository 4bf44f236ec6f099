#include "project_file_io.h"

#include "common/safe_file.h"
#include "entry/frm_data_input.h"
#include "localisation/file_texts.h"
#include "localisation/program_texts.h"
#include "project_file.h"

#include <QDir>
#include <QFile>

namespace zorvane {

namespace {

QString loadFailure(const ProgramTexts &texts, const QString &path, const QString &reason)
{
    return texts(ProgramText::ProjectLoadFailed).arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

std::variant<LoadedProjectFile, QString> loadProjectFile(const QString &path,
                                                         const ProgramTexts &texts)
{
    auto opened = openOrdinaryFile(path);
    if (const auto *failure = std::get_if<FileFailure>(&opened))
        return loadFailure(texts, path, fileFailureReason(*failure, texts));
    QFile &file = *std::get<std::unique_ptr<QFile>>(opened);
    LoadedProjectFile loaded;
    loaded.bytes = file.read(kMaxProjectFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return loadFailure(texts, path, file.errorString());
    if (loaded.bytes.size() > kMaxProjectFileBytes)
        return loadFailure(texts, path, texts(ProgramText::ProjectFileTooLarge));
    if (const auto encoding = foreignTextEncoding(loaded.bytes))
        return loadFailure(texts, path,
                           texts(ProgramText::ProjectFileWrongEncoding).arg(*encoding));

    auto read = readProjectFile(loaded.bytes);
    // The reader's one failure is data that ends too soon; its reason is worded here again so
    // that it follows the chosen language.
    if (std::holds_alternative<ProjectFileError>(read)) {
        return loadFailure(texts, path,
                           texts(ProgramText::ProjectFileEnded).arg(kProjectFileFields));
    }
    loaded.project = std::get<ProjectRecord>(std::move(read));
    const auto refused = checkListTexts(loaded.project, FrmDataInput::powerUnitItems(),
                                        FrmDataInput::currencyItems());
    if (refused == ProjectField::PowerUnits) {
        return loadFailure(
            texts, path,
            texts(ProgramText::ProjectFileNotPowerUnit).arg(loaded.project.powerUnits));
    }
    if (refused == ProjectField::CurrencyUnits) {
        return loadFailure(
            texts, path,
            texts(ProgramText::ProjectFileNotCurrency).arg(loaded.project.currencyUnits));
    }
    return loaded;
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
