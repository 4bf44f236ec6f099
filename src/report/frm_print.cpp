#include "frm_print.h"

#include "report_contents.h"

#include "common/artwork.h"
#include "common/captions.h"
#include "common/shapes.h"
#include "common/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>

namespace zorvane {

namespace {

inline constexpr int kClientWidthTwips = 11310;
inline constexpr int kClientHeightTwips = 11490;

// The maker's web address as the page shows it; the page is paper, so it is text, not a link.
const QString kMakerWebAddressText = QStringLiteral("www.tarvo.example");

// Pictures are drawn this many times larger than their boxes so that they stay sharp when the page
// is printed at the printer's resolution.
inline constexpr int kPictureOversampling = 4;

// Duty-cycle chart, relative to its frame.
inline constexpr double kChartColumnStepTwips = 720;
inline constexpr double kBarLeftTwips = 1320;
inline constexpr double kBarWidthTwips = 375;
inline constexpr double kHourBoxLeftTwips = 1200;
inline constexpr double kChartRightTwips = 9240;
inline constexpr double kZeroLineTwips = 2640;
inline constexpr double kGridStepTwips = 480; // 6 hours

const QColor kWebBlue = rgb(0, 85, 163);
const QColor kLineGrey = rgb(128, 128, 128);
const QColor kBarOrange = rgb(255, 128, 0);
const QColor kNavy = rgb(0, 0, 128);
const QColor kDarkRed = rgb(192, 0, 0);

enum class Border { None, Single };

struct Place
{
    double left, top, width, height;
};

void paintBackground(QWidget *widget, QColor colour)
{
    setBackgroundColours(widget, colour);
}

// A label with a single black border, drawn here rather than as the label's frame: a page recorded
// for the printer and played back at its resolution sets the text of a framed label several
// pixels too low, cutting its descenders and the bottom of its digits at the border.
class BorderedLabel : public QLabel
{
public:
    explicit BorderedLabel(QWidget *parent) : QLabel(parent) { setContentsMargins(1, 1, 1, 1); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel *addLabel(QWidget *parent, const QString &name, Place place, const QString &text,
                 const QFont &font, Qt::Alignment alignment, Border border = Border::None,
                 QColor textColour = Qt::black)
{
    auto *label = border == Border::Single ? new BorderedLabel(parent) : new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    // Captions stand at the top of their boxes, as on the screens they are copied from.
    label->setAlignment(alignment | Qt::AlignTop);
    paintBackground(label, Qt::white);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, textColour);
    label->setPalette(pal);
    placeTwips(label, place.left, place.top, place.width, place.height);
    return label;
}

// The pictures are painted larger than their boxes and handed whole to the painter, so the
// printer receives them at full resolution.
void addPicture(QWidget *parent, const QString &name, Art art, Place place)
{
    auto *picture = new ArtworkPicture(parent, name, art, kPictureOversampling);
    placeTwips(picture, place.left, place.top, place.width, place.height);
}

// A frame drawn for paper: white inside, a thin grey outline, the title breaking the top line.
// The desktop style's frame would tint the inside and set the white labels off from it.
class PaperFrame : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const QFontMetrics metrics(font());
        const int titleHeight = title().isEmpty() ? 0 : metrics.height();
        painter.setPen(kLineGrey);
        painter.drawRect(rect().adjusted(0, titleHeight / 2, -1, -1));
        if (title().isEmpty())
            return;
        const QRect label(kTitleIndentPixels, 0,
                          metrics.horizontalAdvance(title()) + 2 * kTitlePaddingPixels,
                          titleHeight);
        painter.fillRect(label, Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(label, Qt::AlignCenter, title());
    }

private:
    static constexpr int kTitleIndentPixels = 6;
    static constexpr int kTitlePaddingPixels = 2;
};

QGroupBox *addFrame(QWidget *parent, const QString &name, Place place, const QString &title,
                    const QFont &titleFont)
{
    auto *frame = new PaperFrame(title, parent);
    frame->setObjectName(name);
    frame->setFont(titleFont);
    paintBackground(frame, Qt::white);
    placeTwips(frame, place.left, place.top, place.width, place.height);
    return frame;
}

void buildTopBand(QWidget *page)
{
    addPicture(page, QStringLiteral("ImgTikotheDrive"), Art::Mascot, {240, 0, 2220, 1335});
    addPicture(page, QStringLiteral("ImgTarvoLogo"), Art::Logo, {4200, 0, 2970, 1320});
    addPicture(page, QStringLiteral("Imghandsworld"), Art::Decoration, {9000, 0, 2175, 1335});
    addLabel(page, QStringLiteral("LblTitle"), {120, 1560, 10695, 375}, QStringLiteral("23"),
             arialFont(15.75, true), Qt::AlignLeft);
    addLabel(page, QStringLiteral("Lblwebaddress"), {120, 11040, 10935, 375}, kMakerWebAddressText,
             arialFont(15.75, true), Qt::AlignHCenter, Border::None, kWebBlue);
}

void buildDataFrame(QWidget *page)
{
    QGroupBox *frame = addFrame(page, QStringLiteral("FraDatainput"), {120, 1920, 11055, 2055},
                                QString(), arialFont(8.25, true));
    new LineWidget(frame, QStringLiteral("Line11"), 0, 1080, 10920, 1080, kLineGrey);
    new LineWidget(frame, QStringLiteral("Line12"), 4560, 1080, 4560, 2040, kLineGrey);

    struct Row
    {
        const char *name;
        Place place;
        Qt::Alignment alignment;
        const char *designText;
    };
    // Captions (Lbl) are plain; values (Txt) carry a single border.
    static const Row rows[] = {
        {"LblProjectName", {120, 240, 1815, 255}, Qt::AlignLeft, "1"},
        {"TxtProjectName", {2040, 240, 8175, 255}, Qt::AlignLeft, "2"},
        {"LblProjectEngineer", {120, 480, 1815, 255}, Qt::AlignLeft, "3"},
        {"TxtProjectEngineer", {2040, 480, 8175, 255}, Qt::AlignLeft, "4"},
        {"LblProjectDate", {120, 720, 1815, 255}, Qt::AlignLeft, "5"},
        {"TxtProjectDate", {2040, 720, 1815, 255}, Qt::AlignHCenter, "6"},
        {"LblEnergyRate", {120, 1200, 3135, 255}, Qt::AlignLeft, "11"},
        {"TxtEnergyRate", {3240, 1200, 1215, 255}, Qt::AlignHCenter, "12"},
        {"LblLoadPower", {120, 1440, 3135, 255}, Qt::AlignLeft, "13"},
        {"TxtLoadPower", {3240, 1440, 1215, 255}, Qt::AlignHCenter, "14"},
        {"LblOperation", {120, 1680, 3135, 255}, Qt::AlignLeft, "17"},
        {"TxtOperation", {3240, 1680, 1215, 255}, Qt::AlignHCenter, "18"},
        {"LblFlowControl", {4680, 1200, 3375, 255}, Qt::AlignLeft, "15"},
        {"TxtFlowControl", {8160, 1200, 2775, 255}, Qt::AlignHCenter, "16"},
        {"LblInverterCost", {4680, 1440, 3375, 255}, Qt::AlignLeft, "19"},
        {"TxtInverterCost", {8160, 1440, 2775, 255}, Qt::AlignHCenter, "20"},
        {"LblUtilityRebate", {4680, 1680, 3375, 255}, Qt::AlignLeft, "21"},
        {"TxtUtilityRebate", {8160, 1680, 2775, 255}, Qt::AlignHCenter, "22"},
    };
    for (const Row &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const Border border = name.startsWith(u"Txt") ? Border::Single : Border::None;
        addLabel(frame, name, row.place, QString::fromLatin1(row.designText), arialFont(8.25, true),
                 row.alignment, border);
    }
}

void buildDutyFrame(QWidget *page)
{
    QGroupBox *frame = addFrame(page, QStringLiteral("FraApplicationDuty"), {840, 4080, 9375, 3555},
                                QString(), arialFont(12, true));
    const QFont small = arialFont(8.25, true);
    // The box's top reaches into the frame caption's descenders: the text stands at its foot and
    // the paper shows through, so the caption stays whole.
    QLabel *hours = addLabel(frame, QStringLiteral("LblHours"), {120, 240, 735, 255},
                             QStringLiteral("26"), small, Qt::AlignHCenter);
    hours->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    hours->setAutoFillBackground(false);
    addLabel(frame, QStringLiteral("LblTotalHours"), {6120, 360, 1935, 255}, QStringLiteral("24"),
             arialFont(12, true), Qt::AlignRight);
    addLabel(frame, QStringLiteral("TxtTotalHours"), {8160, 360, 735, 255}, QStringLiteral("25"),
             arialFont(9.75, true), Qt::AlignHCenter, Border::Single);
    addLabel(frame, QStringLiteral("LblFlow"), {120, 3120, 1095, 255}, QStringLiteral("27"), small,
             Qt::AlignHCenter);

    // Hour marks at 6, 12, 18 and 24 hours only: the odd members of the screen's 3-hour array.
    for (int k = 1; k <= 7; k += 2) {
        addLabel(frame, QStringLiteral("LblGraphHours") + QString::number(k),
                 {240, 2280.0 - 240.0 * k, 495, 255}, QString::number(3 * (k + 1)),
                 arialFont(12, true), Qt::AlignHCenter);
    }
    new LineWidget(frame, QStringLiteral("LinGraphHoz0"), 240, kZeroLineTwips, kChartRightTwips,
                   kZeroLineTwips);
    for (int k = 1; k <= 4; ++k) {
        const double y = kZeroLineTwips - kGridStepTwips * k;
        new LineWidget(frame, QStringLiteral("LinGraphHoz") + QString::number(k), 720, y,
                       kChartRightTwips, y);
    }
    new LineWidget(frame, QStringLiteral("LinGraphVert0"), 840, 600, 840, kZeroLineTwips);

    for (int i = 0; i < kFlowLevels; ++i) {
        auto *bar = new ShapeWidget(frame, dutyBarName(i), kBarOrange);
        bar->setLeftTwips(static_cast<float>(kBarLeftTwips + kChartColumnStepTwips * i));
        bar->setWidthTwips(static_cast<float>(kBarWidthTwips));
        const PrintBar empty = printBar(QString());
        bar->setHeightTwips(empty.heightTwips);
        bar->setTopTwips(empty.topTwips);

        const double left = kHourBoxLeftTwips + kChartColumnStepTwips * i;
        addLabel(frame, hourEntryName(i), {left, 2760, 615, 315}, QString::number(45 + i), small,
                 Qt::AlignHCenter, Border::Single);
        addLabel(frame, QStringLiteral("LblFlowValue") + QString::number(i), {left, 3120, 615, 255},
                 QString::number(10 * i) + u'%', small, Qt::AlignHCenter, Border::Single);
    }
}

void buildPaybackFrame(QWidget *page)
{
    QGroupBox *frame
        = addFrame(page, QStringLiteral("FraPaybackAnalysis"), {120, 7800, 10935, 3255},
                   QStringLiteral("Payback Analysis"), arialFont(18, true));
    struct Cell
    {
        const char *name;
        Place place;
        QColor colour;
        const char *designText;
    };
    const Cell cells[] = {
        {"LblDriveCol", {3360, 480, 2175, 615}, Qt::black, "Drive"},
        {"LblAltMethodCol", {5760, 480, 2535, 615}, Qt::black, "Alternate Control Method"},
        {"LblDailyCost", {360, 1200, 2895, 375}, Qt::black, "Daily Cost"},
        {"LblYearlyCost", {360, 1680, 2895, 375}, Qt::black, "Yearly Cost"},
        {"LblDailySaving", {360, 2160, 2895, 375}, Qt::black, "Daily Saving"},
        {"LblYearlySaving", {360, 2640, 2895, 375}, Qt::black, "Yearly Saving"},
        {"lblDriveDailycostValue", {3480, 1140, 2055, 375}, kNavy, "#####"},
        {"lblAltDailycostValue", {5760, 1140, 2535, 375}, kNavy, "#####"},
        {"lblDriveYearlycostValue", {3480, 1620, 2055, 375}, kNavy, "#####"},
        {"lblAltYearlycostValue", {5760, 1620, 2535, 375}, kNavy, "#####"},
        {"LblDailySavingValue", {3480, 2100, 4815, 375}, kNavy, "#####"},
        {"LblYearlySavingValue", {3480, 2580, 4815, 375}, kNavy, "#####"},
        {"LblPaybackDays", {8520, 360, 2295, 735}, Qt::black, "Payback Period (Days)"},
        {"LblPaybackDaysValue", {8640, 1080, 2055, 615}, kDarkRed, "#####"},
        {"LblPaybackYears", {8520, 1800, 2295, 735}, Qt::black, "Payback Period (Years)"},
        {"LblPaybackYearsValue", {8640, 2520, 2055, 615}, kDarkRed, "#####"},
    };
    for (const Cell &cell : cells) {
        QLabel *label = addLabel(frame, QString::fromLatin1(cell.name), cell.place,
                                 QString::fromLatin1(cell.designText), arialFont(11.25, true),
                                 Qt::AlignHCenter, Border::None, cell.colour);
        label->setWordWrap(true); // the headings are two lines high
    }

    // The results screen's table grid, at the same inner positions. Made after the labels so
    // that it lies over their white backgrounds, which reach across some of its lines.
    int line = 0;
    auto lineName = [&line] { return QStringLiteral("LinPayback") + QString::number(line++); };
    for (double y : {1080, 1560, 2040, 2520, 3000})
        new LineWidget(frame, lineName(), 240, y, 8400, y);
    new LineWidget(frame, lineName(), 3360, 480, 8400, 480);
    new LineWidget(frame, lineName(), 240, 1080, 240, 3000);
    new LineWidget(frame, lineName(), 3360, 480, 3360, 3000);
    new LineWidget(frame, lineName(), 8400, 480, 8400, 3000);
    new LineWidget(frame, lineName(), 5640, 480, 5640, 2040); // the saving rows span both columns
}

} // namespace

FrmPrint::FrmPrint()
    : Screen(QStringLiteral("FrmPrint"), QStringLiteral("Print"), kClientWidthTwips,
             kClientHeightTwips, Qt::white)
{
    setPalette(paperPalette()); // printed: black on white whatever the desktop's theme
    buildTopBand(this);
    buildDataFrame(this);
    buildDutyFrame(this);
    buildPaybackFrame(this);
}

void FrmPrint::fill(const ReportContents &contents)
{
    for (const auto &[name, text] : contents.texts)
        setCaptionOf(this, name, text);
    for (int i = 0; i < kFlowLevels; ++i) {
        const PrintBar &bar = contents.bars[static_cast<std::size_t>(i)];
        ShapeWidget *shape = dutyBar(i);
        shape->setHeightTwips(bar.heightTwips);
        shape->setTopTwips(bar.topTwips);
    }
}

ShapeWidget *FrmPrint::dutyBar(int level) const
{
    return findChild<ShapeWidget *>(dutyBarName(level));
}

} // namespace zorvane
