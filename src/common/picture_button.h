#pragma once

// A button with a picture above its caption, as the screens' graphical buttons are drawn. A caption
// too wide for one line is broken at a blank onto two lines, the break chosen so that the longer
// line is as short as it can be; the picture and the text stand centred together. An "&" marks the
// access key as on any button.
//
// The caption is never shortened with "...": a caption that cannot stand whole in the button is a
// fault of the translation, and captionFits() says so.

#include <QStringList>
#include <QToolButton>

namespace zorvane {

class PictureButton : public QToolButton
{
    Q_OBJECT
public:
    PictureButton(QWidget *parent, const QString &name, const QString &caption, const QIcon &icon,
                  const QFont &font);

    // The caption as drawn, one text per line, "&" marks included.
    QStringList captionLines() const;
    // The room for the caption's lines below the picture, in pixels.
    QRect captionArea() const;
    // Whether every line is as wide as the button allows at most and all lines fit below the
    // picture.
    bool captionFits() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect contentArea() const;
};

} // namespace zorvane
