#pragma once

// The program's pictures and icons, drawn in code so that no binary artwork has to be kept in step
// with the program. Each picture is painted at the size it is asked for: its shapes are scaled to
// fill the whole box, stretched as the screens stretch their pictures. The logo, the mascot and the
// drive stand on white like photographs; the others have a transparent background.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QWidget>

class QPainter;

namespace zorvane {

enum class Art {
    AppIcon, // banknotes and coins: the windows' icon
    Globe, // office directory
    StartCalc, // title screen's start button
    Exit, // title screen's exit button
    Save, // data entry: save project
    Load, // data entry: load project
    Calculate, // data entry: calculate saving
    PointingHand, // back to the start screen
    Printer, // results: print report
    FormSheet, // results: data entry screen
    Logo, // the maker's logo
    Mascot, // the drive mascot
    Money, // banknotes and coins, large
    Decoration, // a fan and a pump
    Drive, // the maker's drive
    // office directory line icons
    Country,
    Company,
    Address,
    Telephone,
    Fax,
    EMail,
    Web,
};

// How many pictures there are, for code that walks all of them; Web stays the last value.
inline constexpr int kArtCount = static_cast<int>(Art::Web) + 1;

// The picture drawn at exactly the given size; an empty size gives an empty pixmap.
QPixmap artwork(Art art, QSize size);

// Paints the picture onto any painter, filling the box (0, 0, size): how the icon files of the
// desktop install are drawn from the same shapes as the window icon.
void paintArtwork(QPainter &painter, Art art, QSizeF size);

// An icon that paints the picture at whatever size is asked for, when it is first drawn.
QIcon artworkIcon(Art art);

// A picture stretched to its box. It is painted when it is first drawn, so screens that start
// hidden cost nothing for their pictures at start-up. With oversampling above 1 the picture is
// painted larger than its box and handed whole to the painter, so it stays sharp when the widget
// is rendered onto a printer.
class ArtworkPicture : public QWidget
{
public:
    ArtworkPicture(QWidget *parent, const QString &name, Art art, int oversampling = 1);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Art m_art;
    int m_oversampling;
    QPixmap m_pixmap;
};

} // namespace zorvane
