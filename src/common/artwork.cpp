#include "artwork.h"

#include "twips.h"

#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace zorvane {

namespace {

// Every picture is drawn on a design grid of its own and scaled to the size asked for, so one
// drawing serves the 32 x 32 button icons and the large stretched pictures alike. Icons use a
// 64 x 64 grid: a 2.5 unit outline is then about one pixel at icon size.
constexpr qreal kIconGrid = 64;
constexpr qreal kOutline = 2.5;

constexpr QColor kBrandBlue(0, 85, 163);
constexpr QColor kOrange(255, 128, 0);
constexpr QColor kGreen(0, 192, 0);
constexpr QColor kInk(38, 50, 56);
constexpr QColor kBlueMid(30, 136, 229);
constexpr QColor kBlueLight(100, 170, 235);
constexpr QColor kSky(190, 225, 250);
constexpr QColor kNote(76, 175, 80);
constexpr QColor kNoteDark(46, 125, 50);
constexpr QColor kNoteLight(200, 230, 201);
constexpr QColor kLand(102, 187, 106);
constexpr QColor kGold(255, 193, 7);
constexpr QColor kGoldDark(214, 150, 0);
constexpr QColor kGoldLight(255, 228, 140);
constexpr QColor kGreyDark(84, 98, 110);
constexpr QColor kGrey(150, 162, 172);
constexpr QColor kGreyLight(214, 220, 226);
constexpr QColor kPaper(252, 252, 252);
constexpr QColor kSkin(255, 206, 158);
constexpr QColor kSkinDark(196, 128, 80);
constexpr QColor kFolderBack(232, 160, 32);
constexpr QColor kFolderFront(255, 204, 77);
constexpr QColor kRed(229, 57, 53);
constexpr QColor kLcd(20, 36, 44);
constexpr QColor kLcdText(110, 255, 160);
constexpr QColor kShadow(0, 0, 0, 38);
constexpr QColor kNone; // invalid: no fill or no outline

// Shorthands for the few ways a shape is painted: a fill, an outline, or both.

void ink(QPainter &p, QColor fill, QColor line = kInk, qreal width = kOutline)
{
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    if (line.isValid())
        p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
}

void box(QPainter &p, const QRectF &r, qreal radius, QColor fill, QColor line = kInk,
         qreal width = kOutline)
{
    ink(p, fill, line, width);
    p.drawRoundedRect(r, radius, radius);
}

void disc(QPainter &p, QPointF centre, qreal rx, qreal ry, QColor fill, QColor line = kInk,
          qreal width = kOutline)
{
    ink(p, fill, line, width);
    p.drawEllipse(centre, rx, ry);
}

void poly(QPainter &p, std::initializer_list<QPointF> points, QColor fill, QColor line = kInk,
          qreal width = kOutline)
{
    ink(p, fill, line, width);
    p.drawPolygon(points.begin(), static_cast<int>(points.size()));
}

void stroke(QPainter &p, const QPainterPath &path, QColor line, qreal width)
{
    ink(p, kNone, line, width);
    p.drawPath(path);
}

void segment(QPainter &p, QPointF a, QPointF b, QColor line, qreal width)
{
    ink(p, kNone, line, width);
    p.drawLine(a, b);
}

void fillPath(QPainter &p, const QPainterPath &path, QColor fill, QColor line = kInk,
              qreal width = kOutline)
{
    ink(p, fill, line, width);
    p.drawPath(path);
}

// Text as outlines, centred on its ink in the rectangle, so that it scales with the picture like
// every other shape and looks the same whatever the screen's resolution.
void text(QPainter &p, const QRectF &r, const QString &s, int pixelSize, bool bold, QColor colour,
          qreal letterSpacing = 0)
{
    QFont font = arialFont(10, bold);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    QPainterPath path;
    path.addText(0, 0, font, s);
    const QRectF bounds = path.boundingRect();
    path.translate(r.center() - bounds.center());
    ink(p, colour, kNone);
    p.drawPath(path);
}

QPointF polar(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * qCos(a), -radius * qSin(a));
}

// Parts that more than one picture uses.

// A banknote seen from the front; the caller rotates the painter for a tilted one.
void banknote(QPainter &p, const QRectF &r, QColor fill, qreal line = kOutline)
{
    const qreal inset = r.height() * 0.14;
    box(p, r, r.height() * 0.1, fill, kInk, line);
    box(p, r.adjusted(inset, inset, -inset, -inset), r.height() * 0.06, kNone, kNoteLight,
        line * 0.6);
    const qreal radius = r.height() * 0.24;
    disc(p, r.center(), radius, radius, kNoteLight, kInk, line * 0.6);
    disc(p, r.center(), radius * 0.45, radius * 0.45, fill, kNone);
    const qreal corner = r.height() * 0.09;
    disc(p, r.topLeft() + QPointF(inset * 2.1, inset * 2.1), corner, corner, kNoteLight, kNone);
    disc(p, r.bottomRight() - QPointF(inset * 2.1, inset * 2.1), corner, corner, kNoteLight, kNone);
}

// One coin lying flat: the rim of the given thickness below its top face.
void coinFlat(QPainter &p, QPointF topCentre, qreal rx, qreal ry, qreal thickness,
              qreal line = kOutline)
{
    const QRectF top(topCentre.x() - rx, topCentre.y() - ry, 2 * rx, 2 * ry);
    QPainterPath rim;
    rim.moveTo(top.left(), topCentre.y());
    rim.lineTo(top.left(), topCentre.y() + thickness);
    rim.arcTo(top.translated(0, thickness), 180, 180);
    rim.lineTo(top.right(), topCentre.y());
    rim.arcTo(top, 0, 180);
    fillPath(p, rim, kGoldDark, kInk, line);
    disc(p, topCentre, rx, ry, kGold, kInk, line);
    disc(p, topCentre, rx * 0.72, ry * 0.72, kNone, kGoldDark, line * 0.7);
}

void coinStack(QPainter &p, QPointF baseCentre, qreal rx, qreal ry, qreal thickness, int count,
               qreal line = kOutline)
{
    for (int i = 0; i < count; ++i)
        coinFlat(p, baseCentre - QPointF(0, thickness * (i + 1)), rx, ry, thickness, line);
}

// A coin seen face on.
void coinFace(QPainter &p, QPointF centre, qreal radius, qreal line = kOutline)
{
    disc(p, centre, radius, radius, kGold, kInk, line);
    disc(p, centre, radius * 0.74, radius * 0.74, kGoldLight, kGoldDark, line * 0.8);
    disc(p, centre, radius * 0.36, radius * 0.36, kGold, kNone);
}

void globe(QPainter &p, QPointF c, qreal r)
{
    disc(p, c, r, r, kBlueMid, kNone);
    QPainterPath sphere;
    sphere.addEllipse(c, r, r);
    p.save();
    p.setClipPath(sphere);
    // Land masses drawn on a unit circle so that they follow the globe's size.
    const auto at = [&](qreal x, qreal y) { return c + QPointF(x * r, y * r); };
    QPainterPath land;
    land.moveTo(at(-0.85, -0.45));
    land.cubicTo(at(-0.65, -0.85), at(-0.15, -0.85), at(-0.10, -0.55));
    land.cubicTo(at(-0.08, -0.35), at(-0.30, -0.30), at(-0.32, -0.10));
    land.cubicTo(at(-0.34, 0.05), at(-0.10, 0.05), at(-0.08, 0.25));
    land.cubicTo(at(-0.05, 0.50), at(-0.25, 0.85), at(-0.35, 0.88));
    land.cubicTo(at(-0.45, 0.70), at(-0.50, 0.35), at(-0.55, 0.15));
    land.cubicTo(at(-0.60, -0.05), at(-0.75, -0.10), at(-0.85, -0.25));
    land.closeSubpath();
    land.moveTo(at(0.15, -0.80));
    land.cubicTo(at(0.45, -0.90), at(0.80, -0.70), at(0.85, -0.45));
    land.cubicTo(at(0.88, -0.25), at(0.65, -0.20), at(0.70, 0.05));
    land.cubicTo(at(0.72, 0.30), at(0.50, 0.60), at(0.35, 0.78));
    land.cubicTo(at(0.25, 0.55), at(0.28, 0.30), at(0.15, 0.15));
    land.cubicTo(at(0.05, 0.02), at(0.02, -0.20), at(0.12, -0.35));
    land.cubicTo(at(0.18, -0.45), at(0.05, -0.65), at(0.15, -0.80));
    land.closeSubpath();
    fillPath(p, land, kLand, kNone);
    const QColor grid(255, 255, 255, 150);
    const qreal gridWidth = r * 0.055;
    for (qreal k : {0.45, 0.85})
        disc(p, c, r * k, r, kNone, grid, gridWidth);
    segment(p, at(0, -1), at(0, 1), grid, gridWidth);
    for (qreal y : {-0.5, 0.0, 0.5})
        segment(p, at(-1, y), at(1, y), grid, gridWidth);
    p.restore();
    disc(p, c, r, r, kNone, kBrandBlue, r * 0.09);
}

void calculator(QPainter &p, const QRectF &r)
{
    box(p, r, r.width() * 0.12, kGreyDark);
    const qreal pad = r.width() * 0.13;
    const QRectF screen(r.left() + pad, r.top() + pad, r.width() - 2 * pad, r.height() * 0.2);
    box(p, screen, 2, kNoteLight, kInk, kOutline * 0.7);
    constexpr int kColumns = 4;
    constexpr int kRows = 4;
    const qreal gap = r.width() * 0.05;
    const qreal keysTop = screen.bottom() + gap * 1.6;
    const qreal keyW = (screen.width() - gap * (kColumns - 1)) / kColumns;
    const qreal keyH = (r.bottom() - pad * 0.8 - keysTop - gap * (kRows - 1)) / kRows;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const QRectF key(screen.left() + col * (keyW + gap), keysTop + row * (keyH + gap), keyW,
                             keyH);
            box(p, key, 1.5, col == kColumns - 1 ? kOrange : kGreyLight, kNone);
        }
    }
}

// One function per picture, each on its design grid.

void drawAppIcon(QPainter &p)
{
    p.save();
    p.translate(30, 26);
    p.rotate(-14);
    banknote(p, {-26, -14, 50, 26}, kNoteDark);
    p.restore();
    banknote(p, {3, 20, 50, 26}, kNote);
    coinStack(p, {46, 60}, 14, 5, 5, 3);
    coinFace(p, {16, 50}, 11);
}

void drawMoney(QPainter &p)
{
    constexpr qreal kLine = 5;
    const QRectF note(-170, -80, 340, 160);
    for (auto [x, y, angle, colour] : std::array {std::tuple {225.0, 170.0, -18.0, kNoteDark},
                                                  std::tuple {325.0, 145.0, 9.0, kNote}}) {
        p.save();
        p.translate(x, y);
        p.rotate(angle);
        banknote(p, note, colour, kLine);
        p.restore();
    }
    // A banded bundle: the notes' edges show below the top one.
    const QRectF bundle(30, 285, 340, 170);
    constexpr int kLayers = 7;
    constexpr qreal kLayerStep = 11;
    for (int i = kLayers - 1; i > 0; --i)
        box(p, bundle.translated(0, i * kLayerStep), 16, i % 2 ? kNoteDark : kNote, kInk, kLine);
    banknote(p, bundle, kNote, kLine);
    box(p, {bundle.left() + 60, bundle.top() - 4, 44, bundle.height() + kLayers * kLayerStep}, 4,
        kGoldLight, kInk, kLine);
    coinStack(p, {460, 560}, 70, 24, 20, 10, kLine);
    coinStack(p, {120, 562}, 62, 21, 18, 4, kLine);
    coinFace(p, {285, 515}, 58, kLine);
}

void drawGlobe(QPainter &p)
{
    globe(p, {32, 32}, 28);
}

void drawCalculate(QPainter &p)
{
    calculator(p, {12, 4, 40, 56});
}

void drawStartCalc(QPainter &p)
{
    calculator(p, {6, 4, 38, 56});
    poly(p, {{46, 4}, {60, 4}, {52, 22}, {62, 22}, {40, 60}, {46, 32}, {37, 32}}, kGold);
}

void drawExit(QPainter &p)
{
    box(p, {8, 4, 34, 56}, 2, kGreyLight); // frame
    box(p, {12, 8, 26, 52}, 1, kGreyDark, kNone); // the way out
    poly(p, {{12, 8}, {28, 14}, {28, 62}, {12, 60}}, kBrandBlue); // door swung open
    disc(p, {24, 38}, 2.2, 2.2, kGold, kNone);
    poly(p, {{30, 29}, {46, 29}, {46, 20}, {62, 34}, {46, 48}, {46, 39}, {30, 39}}, kOrange);
}

void drawSave(QPainter &p)
{
    QPainterPath body;
    body.moveTo(12, 6);
    body.lineTo(48, 6);
    body.lineTo(58, 16);
    body.lineTo(58, 54);
    body.quadTo(58, 58, 54, 58);
    body.lineTo(10, 58);
    body.quadTo(6, 58, 6, 54);
    body.lineTo(6, 10);
    body.quadTo(6, 6, 10, 6);
    fillPath(p, body, kBrandBlue);
    box(p, {17, 6, 28, 18}, 1, kGreyLight);
    box(p, {35, 10, 6, 11}, 1, kGreyDark, kNone);
    box(p, {13, 33, 38, 25}, 2, kPaper);
    for (qreal y : {40.0, 46.0, 52.0})
        segment(p, {18, y}, {46, y}, kGreyLight, 2);
}

void drawLoad(QPainter &p)
{
    poly(p, {{4, 12}, {22, 12}, {27, 18}, {56, 18}, {56, 54}, {4, 54}}, kFolderBack);
    box(p, {12, 22, 36, 24}, 1, kPaper);
    for (qreal y : {28.0, 34.0})
        segment(p, {17, y}, {42, y}, kGreyLight, 2);
    poly(p, {{4, 54}, {13, 28}, {62, 28}, {54, 54}}, kFolderFront);
}

// A hand with the index finger out to the left, as a "go back" sign.
void drawPointingHand(QPainter &p)
{
    box(p, {48, 19, 14, 30}, 3, kBrandBlue); // cuff
    box(p, {26, 20, 27, 31}, 9, kSkin, kSkinDark); // back of the hand
    for (int i = 0; i < 3; ++i) // folded fingers
        box(p, {22.0 + i * 1.5, 33.0 + i * 6, 20.0 - i * 1.5, 7}, 3.5, kSkin, kSkinDark);
    box(p, {18, 27, 28, 8}, 4, kSkin, kSkinDark); // thumb across them
    box(p, {3, 19, 38, 10}, 5, kSkin, kSkinDark); // index finger
    disc(p, {7.5, 24}, 2.2, 3, QColor(255, 232, 214), kNone); // nail
}

void drawPrinter(QPainter &p)
{
    box(p, {17, 4, 30, 20}, 1, kPaper);
    box(p, {4, 20, 56, 28}, 6, kGrey);
    box(p, {4, 20, 56, 8}, 3, kGreyLight);
    disc(p, {51, 34}, 2.6, 2.6, kGreen, kNone);
    box(p, {13, 40, 38, 5}, 2, kInk, kNone);
    box(p, {16, 42, 32, 20}, 1, kPaper);
    for (qreal y : {49.0, 55.0})
        segment(p, {21, y}, {43, y}, kGrey, 2);
}

void drawFormSheet(QPainter &p)
{
    poly(p, {{8, 4}, {44, 4}, {56, 16}, {56, 60}, {8, 60}}, kPaper);
    poly(p, {{44, 4}, {44, 16}, {56, 16}}, kGreyLight);
    box(p, {14, 10, 24, 6}, 1, kBrandBlue, kNone);
    for (int row = 0; row < 3; ++row) {
        const qreal y = 23 + row * 12;
        box(p, {14, y, 9, 9}, 1.5, kPaper, kInk, 2);
        segment(p, {28, y + 4.5}, {49, y + 4.5}, kGrey, 3);
        if (row < 2) {
            QPainterPath tick;
            tick.moveTo(15.5, y + 4);
            tick.lineTo(18.5, y + 7.5);
            tick.lineTo(25, y - 1.5);
            stroke(p, tick, kGreen.darker(115), 3);
        }
    }
}

void drawLogo(QPainter &p)
{
    constexpr QPointF kMark(142.5, 58);
    constexpr qreal kMarkRadius = 40;
    disc(p, kMark, kMarkRadius, kMarkRadius, kBrandBlue, kNone);
    // An alternating wave: the output of a drive.
    QPainterPath wave;
    wave.moveTo(kMark + QPointF(-28, 0));
    wave.cubicTo(kMark + QPointF(-20, -30), kMark + QPointF(-8, -30), kMark);
    wave.cubicTo(kMark + QPointF(8, 30), kMark + QPointF(20, 30), kMark + QPointF(28, 0));
    stroke(p, wave, Qt::white, 8);
    QPainterPath swoosh;
    swoosh.moveTo(84, 78);
    swoosh.cubicTo(110, 112, 190, 112, 214, 40);
    swoosh.cubicTo(186, 96, 118, 100, 84, 78);
    fillPath(p, swoosh, kOrange, kNone);
    text(p, {0, 112, 285, 50}, QStringLiteral("TARVO"), 54, true, kBrandBlue, 6);
    text(p, {0, 158, 285, 18}, QStringLiteral("DRIVE TECHNOLOGY"), 14, true, kGrey, 3);
}

void drawMascot(QPainter &p)
{
    constexpr qreal kLine = 5;
    disc(p, {278, 478}, 150, 16, kShadow, kNone);
    for (qreal x : {212.0, 314.0}) {
        box(p, {x, 390, 30, 70}, 10, kGreyDark, kInk, kLine);
        disc(p, {x + 15, 468}, 36, 16, kBrandBlue, kInk, kLine);
    }
    // Arms: the left waves, the right rests on the hip.
    QPainterPath waving;
    waving.moveTo(165, 250);
    waving.cubicTo(120, 240, 100, 200, 98, 150);
    stroke(p, waving, kInk, 22);
    stroke(p, waving, kGreyDark, 14);
    disc(p, {98, 140}, 26, 26, kPaper, kInk, kLine);
    QPainterPath resting;
    resting.moveTo(390, 250);
    resting.cubicTo(440, 270, 460, 310, 440, 350);
    stroke(p, resting, kInk, 22);
    stroke(p, resting, kGreyDark, 14);
    disc(p, {436, 356}, 26, 26, kPaper, kInk, kLine);

    const QRectF body(160, 50, 236, 360);
    QPainterPath housing;
    housing.addRoundedRect(body, 30, 30);
    fillPath(p, housing, QColor(222, 229, 236), kNone);
    p.save();
    p.setClipPath(housing);
    box(p, {body.left(), body.top(), body.width(), 62}, 0, kBrandBlue, kNone);
    box(p, {body.right() - 26, body.top(), 26, body.height()}, 0, QColor(196, 206, 216), kNone);
    p.restore();
    fillPath(p, housing, kNone, kInk, kLine);
    text(p, {body.left(), body.top() + 8, body.width(), 46}, QStringLiteral("TARVO"), 34, true,
         Qt::white, 3);

    box(p, {188, 128, 170, 64}, 10, kLcd, kInk, kLine);
    text(p, {188, 128, 170, 64}, QStringLiteral("50.0 Hz"), 38, true, kLcdText);

    for (auto [x, look] : std::array {std::pair {234.0, 3.0}, std::pair {314.0, -3.0}}) {
        disc(p, {x, 240}, 24, 28, kPaper, kInk, kLine);
        disc(p, {x + look, 247}, 12, 13, kInk, kNone);
        disc(p, {x + look + 4, 241}, 4.5, 4.5, kPaper, kNone);
    }
    for (qreal x : {204.0, 344.0})
        disc(p, {x, 288}, 15, 9, QColor(255, 140, 140, 130), kNone);
    QPainterPath mouth;
    mouth.moveTo(240, 282);
    mouth.cubicTo(250, 328, 306, 328, 316, 282);
    mouth.quadTo(278, 292, 240, 282);
    fillPath(p, mouth, QColor(170, 30, 45), kNone);
    p.save();
    p.setClipPath(mouth);
    disc(p, {278, 322}, 24, 14, QColor(255, 120, 130), kNone);
    p.restore();
    fillPath(p, mouth, kNone, kInk, kLine);

    disc(p, {226, 352}, 15, 15, kGreen, kInk, kLine);
    disc(p, {274, 352}, 15, 15, kRed, kInk, kLine);
    box(p, {304, 338, 48, 28}, 8, kGreyLight, kInk, kLine);
    for (qreal y : {380.0, 394.0})
        segment(p, {196, y}, {344, y}, kGrey, 5);
}

void drawDecoration(QPainter &p)
{
    constexpr qreal kLine = 4;
    // Fan impeller in its housing.
    constexpr QPointF kFan(78, 80);
    disc(p, kFan, 66, 66, kPaper, kBrandBlue, kLine);
    for (int k = 0; k < 8; ++k) {
        const qreal a = k * 45.0;
        QPainterPath blade;
        blade.moveTo(polar(kFan, 16, a - 14));
        blade.quadTo(polar(kFan, 42, a + 4), polar(kFan, 58, a + 2));
        blade.quadTo(polar(kFan, 60, a + 18), polar(kFan, 56, a + 26));
        blade.quadTo(polar(kFan, 36, a + 24), polar(kFan, 16, a + 12));
        blade.closeSubpath();
        fillPath(p, blade, kSky, kBrandBlue, kLine * 0.7);
    }
    disc(p, kFan, 18, 18, kBrandBlue, kBrandBlue, kLine);
    disc(p, kFan, 6, 6, kPaper, kNone);

    // Centrifugal pump: a volute widening into the outlet, flange, inlet eye, base.
    constexpr QPointF kPump(166, 136);
    constexpr qreal kVoluteStart = 36;
    constexpr qreal kVoluteEnd = 48;
    constexpr qreal kOutletTop = 66;
    constexpr qreal kOutletWidth = 26;
    box(p, {118, 182, 100, 10}, 3, kPaper, kBrandBlue, kLine);
    QPainterPath volute;
    const qreal outletLeft = kPump.x() + kVoluteEnd - kOutletWidth;
    volute.moveTo(outletLeft, kOutletTop);
    volute.lineTo(outletLeft, kPump.y() - kVoluteStart * 0.9);
    volute.quadTo(outletLeft, kPump.y() - kVoluteStart, kPump.x(), kPump.y() - kVoluteStart);
    for (int degrees = 90; degrees <= 360; degrees += 5) {
        const qreal t = (degrees - 90) / 270.0;
        volute.lineTo(polar(kPump, kVoluteStart + t * (kVoluteEnd - kVoluteStart), degrees));
    }
    volute.lineTo(kPump.x() + kVoluteEnd, kOutletTop);
    volute.closeSubpath();
    fillPath(p, volute, kPaper, kBrandBlue, kLine);
    box(p, {outletLeft - 8, kOutletTop - 10, kOutletWidth + 16, 10}, 2, kPaper, kBrandBlue, kLine);
    disc(p, kPump, 20, 20, kPaper, kOrange, kLine);
    for (int k = 0; k < 5; ++k) {
        QPainterPath vane;
        vane.moveTo(polar(kPump, 22, k * 72.0));
        vane.quadTo(polar(kPump, 36, k * 72.0 + 10), polar(kPump, 40, k * 72.0 + 40));
        stroke(p, vane, kBrandBlue, kLine * 0.7);
    }
    // The pumped flow leaving the outlet.
    const qreal outletMiddle = outletLeft + kOutletWidth / 2;
    segment(p, {outletMiddle, kOutletTop - 16}, {outletMiddle, 26}, kOrange, kLine);
    poly(p, {{outletMiddle - 10, 28}, {outletMiddle, 10}, {outletMiddle + 10, 28}}, kOrange, kNone);
}

void drawDrive(QPainter &p)
{
    QLinearGradient wall(0, 0, 0, 395);
    wall.setColorAt(0, Qt::white);
    wall.setColorAt(1, QColor(228, 233, 238));
    p.fillRect(QRectF(0, 0, 283, 395), wall);

    box(p, {82, 40, 160, 330}, 12, kShadow, kNone); // cast on the wall
    for (qreal y : {14.0, 350.0}) { // mounting brackets
        box(p, {118, y, 48, 28}, 4, kGrey, kGreyDark, 2);
        disc(p, {142, y + (y < 100 ? 8 : 20)}, 4, 4, kGreyDark, kNone);
    }
    for (qreal x : {98.0, 126.0, 154.0, 182.0}) // cable glands
        box(p, {x, 352, 18, 22}, 3, kInk, kNone);
    poly(p, {{214, 28}, {232, 40}, {232, 360}, {214, 352}}, QColor(170, 180, 190), kGreyDark, 2);
    const QRectF housing(68, 28, 146, 324);
    box(p, housing, 10, QColor(236, 239, 242), kGreyDark, 2.5);
    for (int i = 0; i < 4; ++i) // top vents
        box(p, {90, 40.0 + i * 7, 102, 3.5}, 1.5, kGrey, kNone);

    const QRectF cover(80, 74, 122, 160);
    box(p, cover, 8, kBrandBlue, QColor(0, 60, 120), 2);
    text(p, {cover.left(), cover.top() + 6, cover.width(), 18}, QStringLiteral("TARVO"), 15, true,
         Qt::white, 2);
    box(p, {92, 104, 98, 38}, 4, kLcd, QColor(0, 40, 80), 2);
    text(p, {92, 104, 98, 38}, QStringLiteral("50.0 Hz"), 20, true, kLcdText);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            box(p, {96.0 + col * 22, 156.0 + row * 20, 16, 12}, 3, kGreyLight, kNone);
    box(p, {96, 156, 16, 12}, 3, kGreen, kNone);
    box(p, {96, 176, 16, 12}, 3, kRed, kNone);
    disc(p, {176, 172}, 14, 14, kGreyLight, kInk, 2);
    segment(p, {176, 172}, {182, 162}, kInk, 2.5);
    box(p, {cover.left(), cover.bottom() - 16, cover.width(), 6}, 0, kOrange, kNone);

    box(p, {80, 246, 122, 94}, 6, QColor(222, 227, 232), kGrey, 2);
    for (int i = 0; i < 5; ++i)
        box(p, {96, 258.0 + i * 9, 60, 4}, 2, kGrey, kNone);
    box(p, {164, 258, 28, 36}, 2, kPaper, kGrey, 1.5);
    box(p, {170, 266, 16, 4}, 1, kOrange, kNone);
}

void drawCountry(QPainter &p)
{
    box(p, {4, 56, 18, 6}, 2, kGreyDark, kNone);
    box(p, {11, 6, 4, 52}, 1, kGreyDark, kNone);
    disc(p, {13, 6}, 3.5, 3.5, kGold, kNone);
    QPainterPath flag;
    flag.moveTo(15, 10);
    flag.cubicTo(28, 3, 42, 17, 60, 10);
    flag.lineTo(60, 38);
    flag.cubicTo(42, 45, 28, 31, 15, 38);
    flag.closeSubpath();
    p.save();
    p.setClipPath(flag);
    fillPath(p, flag, kBrandBlue, kNone);
    QPainterPath stripe = flag.translated(0, 11);
    fillPath(p, stripe, kOrange, kNone);
    fillPath(p, flag.translated(0, 20), kBrandBlue, kNone);
    p.restore();
    fillPath(p, flag, kNone);
}

void drawCompany(QPainter &p)
{
    box(p, {36, 24, 22, 36}, 1, kBlueLight);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col)
            box(p, {41.0 + col * 8, 29.0 + row * 7, 4, 4}, 0.5, kSky, kNone);
    box(p, {8, 6, 30, 54}, 1, kBrandBlue);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 3; ++col)
            box(p, {13.0 + col * 8, 11.0 + row * 7, 5, 4.5}, 0.5, kSky, kNone);
    box(p, {18, 52, 10, 8}, 0.5, kGold, kNone);
    segment(p, {3, 60}, {61, 60}, kInk, kOutline);
}

void drawAddress(QPainter &p)
{
    disc(p, {32, 59}, 14, 3.5, kShadow, kNone);
    QPainterPath pin;
    const QRectF head(13, 4, 38, 38);
    pin.moveTo(32, 59);
    pin.lineTo(polar(head.center(), 19, 215));
    pin.arcTo(head, 215, -250);
    pin.closeSubpath();
    fillPath(p, pin, kRed);
    disc(p, head.center(), 8, 8, kPaper, kNone);
}

void drawTelephone(QPainter &p)
{
    QPainterPath base;
    base.moveTo(16, 30);
    base.lineTo(48, 30);
    base.lineTo(58, 56);
    base.quadTo(59, 60, 55, 60);
    base.lineTo(9, 60);
    base.quadTo(5, 60, 6, 56);
    base.closeSubpath();
    fillPath(p, base, kBrandBlue);
    disc(p, {32, 46}, 9.5, 9.5, kPaper, kInk, 2);
    disc(p, {32, 46}, 3.5, 3.5, kBrandBlue, kNone);
    // Handset resting on the cradle.
    QPainterPath handset;
    handset.moveTo(6, 26);
    handset.quadTo(4, 10, 20, 10);
    handset.lineTo(44, 10);
    handset.quadTo(60, 10, 58, 26);
    handset.lineTo(46, 26);
    handset.lineTo(45, 19);
    handset.lineTo(19, 19);
    handset.lineTo(18, 26);
    handset.closeSubpath();
    fillPath(p, handset, kGreyDark);
}

void drawFax(QPainter &p)
{
    box(p, {24, 4, 28, 24}, 1, kPaper);
    for (qreal y : {10.0, 15.0, 20.0})
        segment(p, {29, y}, {47, y}, kGrey, 2);
    box(p, {4, 22, 56, 36}, 5, kGreyLight);
    box(p, {20, 22, 36, 5}, 1, kInk, kNone);
    box(p, {7, 16, 12, 40}, 6, kGreyDark);
    box(p, {25, 31, 28, 7}, 1.5, kBrandBlue, kNone);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            box(p, {25.0 + col * 7.5, 42.0 + row * 7, 5.5, 5}, 1, kGreyDark, kNone);
}

void drawEMail(QPainter &p)
{
    box(p, {4, 12, 52, 36}, 3, kPaper);
    QPainterPath flap;
    flap.moveTo(5, 14);
    flap.lineTo(30, 34);
    flap.lineTo(55, 14);
    stroke(p, flap, kInk, kOutline);
    disc(p, {47, 46}, 14, 14, kBrandBlue, Qt::white, 2.5);
    text(p, {33, 32, 28, 28}, QStringLiteral("@"), 20, true, Qt::white);
}

void drawWeb(QPainter &p)
{
    globe(p, {28, 28}, 25);
    poly(p, {{38, 32}, {38, 60}, {44, 54}, {49, 63}, {54, 61}, {49, 52}, {57, 51}}, kPaper);
}

struct Design
{
    QSizeF grid;
    bool photoPanel; // pictures that stand on white in their own frame, like a photograph
    void (*draw)(QPainter &);
};

constexpr QSizeF kIcon(kIconGrid, kIconGrid);

Design designOf(Art art)
{
    switch (art) {
    case Art::AppIcon:
        return {kIcon, false, drawAppIcon};
    case Art::Globe:
        return {kIcon, false, drawGlobe};
    case Art::StartCalc:
        return {kIcon, false, drawStartCalc};
    case Art::Exit:
        return {kIcon, false, drawExit};
    case Art::Save:
        return {kIcon, false, drawSave};
    case Art::Load:
        return {kIcon, false, drawLoad};
    case Art::Calculate:
        return {kIcon, false, drawCalculate};
    case Art::PointingHand:
        return {kIcon, false, drawPointingHand};
    case Art::Printer:
        return {kIcon, false, drawPrinter};
    case Art::FormSheet:
        return {kIcon, false, drawFormSheet};
    case Art::Logo:
        return {{285, 183}, true, drawLogo};
    case Art::Mascot:
        return {{556, 509}, true, drawMascot};
    case Art::Money:
        return {{554, 588}, false, drawMoney};
    case Art::Decoration:
        return {{240, 200}, false, drawDecoration};
    case Art::Drive:
        return {{283, 395}, true, drawDrive};
    case Art::Country:
        return {kIcon, false, drawCountry};
    case Art::Company:
        return {kIcon, false, drawCompany};
    case Art::Address:
        return {kIcon, false, drawAddress};
    case Art::Telephone:
        return {kIcon, false, drawTelephone};
    case Art::Fax:
        return {kIcon, false, drawFax};
    case Art::EMail:
        return {kIcon, false, drawEMail};
    case Art::Web:
        return {kIcon, false, drawWeb};
    }
    return {kIcon, false, drawAppIcon};
}

} // namespace

QPixmap artwork(Art art, QSize size)
{
    if (size.isEmpty())
        return QPixmap(size);
    QPixmap pixmap(size);
    const Design design = designOf(art);
    pixmap.fill(design.photoPanel ? Qt::white : Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintArtwork(painter, art, size);
    return pixmap;
}

void paintArtwork(QPainter &painter, Art art, QSizeF size)
{
    const Design design = designOf(art);
    painter.save();
    painter.scale(size.width() / design.grid.width(), size.height() / design.grid.height());
    design.draw(painter);
    painter.restore();
}

} // namespace zorvane

namespace zorvane {

namespace {

class ArtworkIconEngine final : public QIconEngine
{
public:
    explicit ArtworkIconEngine(Art art) : m_art(art) { }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QPixmap &cached
            = m_cache[QString::number(size.width()) + u'x' + QString::number(size.height())];
        if (cached.isNull())
            cached = artwork(m_art, size);
        return cached;
    }
    QIconEngine *clone() const override { return new ArtworkIconEngine(m_art); }
    // A window's icon is drawn at every size the engine names, before the window first shows;
    // unnamed, Qt draws 16 to 128 pixels. Window lists use the small sizes, and the desktop takes
    // the large ones from the installed icon.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        if (m_art != Art::AppIcon)
            return {};
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }

private:
    Art m_art;
    QHash<QString, QPixmap> m_cache;
};

} // namespace

QIcon artworkIcon(Art art)
{
    return QIcon(new ArtworkIconEngine(art));
}

ArtworkPicture::ArtworkPicture(QWidget *parent, const QString &name, Art art, int oversampling)
    : QWidget(parent), m_art(art), m_oversampling(oversampling)
{
    setObjectName(name);
}

void ArtworkPicture::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull() || m_pixmap.size() != size() * m_oversampling)
        m_pixmap = artwork(m_art, size() * m_oversampling);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_pixmap);
}

} // namespace zorvane
