#include "plain_text.h"

#include <QTextDocument>

namespace zorvane {

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Escaped, with each line break as <br> and the whole in a paragraph, which Qt recognises as
    // markup and so renders back to the very text.
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

} // namespace zorvane
