#pragma once

// What the day-and-tariff screen's "Import log…" button calls: the user picks a flow log in a
// file dialog, chooses its columns in DlgImportLog (dlg_import_log.h) and sees the day types it
// makes; OK gives them, Cancel (in either dialog) gives nothing. A file that cannot be opened is
// said in a warning. The file dialogs and warnings go through Dialogs, so tests answer them.

#include "localisation/program_texts.h"
#include "model/day_types.h"

#include <QString>

#include <optional>

class QWidget;

namespace zorvane {

class Dialogs;

// folder: where the file dialog starts (the folder the program's file dialogs last used).
std::optional<DayTypes> importLogDayTypes(QWidget *parent, const ProgramTexts &texts,
                                          Dialogs &dialogs, const QString &folder = {});

} // namespace zorvane
