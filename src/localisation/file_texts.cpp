/*
 * Turns a FileFailure into the translated reason that completes a load or save message. The two
 * folder problems get the folder from the failure's detail. A system failure keeps the system's
 * own wording. Anything else gets the general "not written" wording.
 */
#include "file_texts.h"

#include "program_texts.h"

namespace zorvane {

QString fileFailureReason(const FileFailure &failure, const ProgramTexts &texts)
{
    switch (failure.problem) {
    case FileProblem::NotOrdinaryFile:
        return texts(ProgramText::FileNotOrdinary);
    case FileProblem::FolderInTheWay:
        return texts(ProgramText::FileFolderInTheWay);
    case FileProblem::FolderMissing:
        return texts(ProgramText::FileFolderMissing).arg(failure.detail);
    case FileProblem::FolderNotWritable:
        return texts(ProgramText::FileFolderNotWritable).arg(failure.detail);
    case FileProblem::ReadOnly:
        return texts(ProgramText::FileReadOnly);
    case FileProblem::System:
        // The system's own description; only an empty one gets a wording of ours.
        if (!failure.detail.isEmpty())
            return failure.detail;
        break;
    case FileProblem::Unknown:
        break;
    }
    // Reached for Unknown, and for a System failure whose detail is empty.
    return texts(ProgramText::FileNotWritten);
}

} // namespace zorvane
