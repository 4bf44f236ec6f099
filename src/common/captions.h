#pragma once

// Reading and writing the caption of a named control of a screen, whatever its kind: a label's
// text, a button's text, a frame's title. Used by the translation pass and by the printed report,
// which address controls by their names.

#include <QString>

class QWidget;

namespace zorvane {

// The caption of the control named name inside screen; empty when there is none.
QString captionOf(const QWidget *screen, const QString &name);
// Sets it; false when screen has no control of that name that shows a caption.
bool setCaptionOf(QWidget *screen, const QString &name, const QString &text);

// A caption as a screen reader should say it when it names another control: without the access
// key marks ("&&" stays one "&"), the trailing colon and surrounding blanks ("Total Hours: " gives
// "Total Hours").
QString spokenCaption(const QString &caption);

} // namespace zorvane
