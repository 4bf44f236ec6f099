// Feeds arbitrary bytes, as a file on disk, to the load path that the Load button and
// zorvane-calc use: the size cap, the encoding check, the reader and the list-text checks. Beyond
// never crashing, a file is loaded exactly when it is within the cap, is not text of another
// encoding, reads as a project and names list items, and what was loaded is the file's bytes.
//
// One input in 4,096, chosen by a hash of its bytes, is padded to just below, at or just above the
// size cap. Reading a megabyte byte by byte under the sanitizers takes a few hundred times as
// long as a usual input: a plain steering byte would soon be found and used by most inputs, and
// padded inputs are kept out of the corpus, so that mutating them does not slow the run down.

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

// FNV-1a: a hash the fuzzer cannot steer towards the way it steers towards a compared value.
std::uint32_t hashOf(const std::uint8_t *data, std::size_t size)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    folder = std::make_unique<QTemporaryDir>();
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool padded = !bytes.isEmpty() && hashOf(data, size) % 4096 == 0;
    if (padded) {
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

    bool expected = bytes.size() <= kMaxProjectFileBytes && !foreignTextEncoding(bytes);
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
    return padded ? -1 : 0; // -1: run, but never kept in the corpus
}
