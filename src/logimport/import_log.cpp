#include "import_log.h"

#include "common/dialogs.h"
#include "common/file_names.h"
#include "common/safe_file.h"
#include "localisation/file_texts.h"
#include "logimport/dlg_import_log.h"

#include <QFile>

namespace zorvane {

std::optional<DayTypes> importLogDayTypes(QWidget *parent, const ProgramTexts &texts,
                                          Dialogs &dialogs, const QString &folder)
{
    const QString path
        = dialogs.openFileName(parent, texts(ProgramText::ImportLogFileFilter), folder);
    if (path.isEmpty())
        return std::nullopt;
    // Opened as project files are: by the name's bytes, and never a pipe or a device, which
    // would hold the window.
    auto opened = openOrdinaryFile(path);
    if (const auto *failure = std::get_if<FileFailure>(&opened)) {
        dialogs.warning(parent,
                        texts(ProgramText::ImportLogCannotRead)
                            .arg(shownFileName(path), fileFailureReason(*failure, texts)));
        return std::nullopt;
    }
    DlgImportLog dialog(texts, parent);
    dialog.setLog(std::move(std::get<std::unique_ptr<QFile>>(opened)), path);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.dayTypes();
}

} // namespace zorvane
