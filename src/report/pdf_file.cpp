#include "pdf_file.h"

#include "common/safe_file.h"
#include "localisation/file_texts.h"
#include "localisation/program_texts.h"

#include <QBuffer>
#include <QPdfWriter>

namespace zorvane {

std::optional<QString> writePdfFile(const QString &path,
                                    const std::function<bool(QPdfWriter &)> &draw,
                                    const ProgramTexts &texts)
{
    // Qt's PDF writers write straight into their file and do not notice when the disk refuses
    // the bytes, which would leave a cut-off file over the old one.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        if (!draw(writer))
            return texts(ProgramText::FileNotWritten);
    }
    if (const std::optional<FileFailure> refused = replaceFile(path, document.data()))
        return fileFailureReason(*refused, texts);
    return std::nullopt;
}

} // namespace zorvane
