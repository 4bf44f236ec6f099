// Feeds arbitrary bytes, as a file on disk, to the load path that the Load button and
// zorvane-calc use: the size cap, the reader and the list-text checks. Beyond never crashing, a
// file is loaded exactly when it is within the cap, reads as a project and names list items, and
// what was loaded is the file's bytes.
//
// The first byte steers: 0xFF pads the rest to just below, at or just above the size cap (one
// input in 256, since writing a megabyte is slow), anything else leaves the rest as it is.

#include "entry/frm_data_input.h"
#include "localisation/program_texts.h"
#include "projectfile/project_file.h"
#include "projectfile/project_file_io.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace zorvane;

namespace {

std::unique_ptr<QTemporaryDir> folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    folder = std::make_unique<QTemporaryDir>();
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] == 0xFF && !bytes.isEmpty()) {
        const qint64 target = kMaxProjectFileBytes - 1 + (bytes.back() & 3) - 1; // cap -1 .. +1
        bytes.resize(target, ' ');
    }
    const QString path = folder->filePath(QStringLiteral("fuzz.QRX"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size())
            std::abort();
    }
    static const ProgramTexts texts;
    const auto loaded = loadProjectFile(path, texts);
    const auto *project = std::get_if<LoadedProjectFile>(&loaded);

    bool expected = bytes.size() <= kMaxProjectFileBytes;
    if (expected) {
        const auto read = readProjectFile(bytes);
        const auto *record = std::get_if<ProjectRecord>(&read);
        expected = record
            && !checkListTexts(*record, FrmDataInput::powerUnitItems(),
                               FrmDataInput::currencyItems());
    }
    if (expected != (project != nullptr))
        std::abort();
    if (project
        && (project->bytes != bytes
            || !FrmDataInput::powerUnitItems().contains(project->project.powerUnits)
            || !FrmDataInput::currencyItems().contains(project->project.currencyUnits)))
        std::abort();
    if (!project && std::get<QString>(loaded).isEmpty())
        std::abort();
    return 0;
}
