#include "frm_results.h"

#include "common/artwork.h"
#include "common/captions.h"
#include "common/picture_button.h"
#include "common/power_graph.h"
#include "common/shapes.h"
#include "common/twips.h"
#include "model/savings_calculation.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>

namespace zorvane {

namespace {

constexpr int kClientWidthTwips = 11625;
constexpr int kClientHeightTwips = 8685;

const QColor kLightGrey = rgb(224, 224, 224);
const QColor kPaybackRed = rgb(255, 0, 0);
const QColor kAxisGrey = rgb(90, 90, 90); // the graph pictures' axes and numbers

struct TwipsBox
{
    double left;
    double top;
    double width;
    double height;
};

void setBackground(QWidget *widget, QColor colour)
{
    setBackgroundColours(widget, colour);
}

void place(QWidget *widget, TwipsBox box)
{
    placeTwips(widget, box.left, box.top, box.width, box.height);
}

struct LabelLook
{
    QFont font;
    QColor background;
    bool border = false;
    QColor text = Qt::black;
    // Centred both ways: the boxes are about one line high, and Arial's line is a little taller
    // here than the boxes were drawn for, so a top-aligned text would lose its descenders.
    Qt::Alignment alignment = Qt::AlignCenter;
};

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, TwipsBox box,
                 const LabelLook &look)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(look.alignment);
    label->setWordWrap(true);
    label->setFont(look.font);
    setBackground(label, look.background);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, look.text);
    label->setPalette(pal);
    if (look.border) {
        label->setFrameShape(QFrame::Box);
        label->setFrameShadow(QFrame::Plain);
        label->setLineWidth(1);
    }
    place(label, box);
    return label;
}

QGroupBox *addFrame(QWidget *parent, const char *name, const QString &title, TwipsBox box,
                    double fontPoints)
{
    auto *frame = new QGroupBox(title, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(arialFont(fontPoints, true));
    setBackground(frame, kLightGrey);
    place(frame, box);
    return frame;
}

// A caption that reads from bottom to top, as a graph's vertical axis caption does.
class SidewaysLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.translate(0, height());
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    }
};

ShapeWidget *addShape(QWidget *parent, const char *name, QColor fill, TwipsBox box)
{
    auto *shape = new ShapeWidget(parent, QLatin1String(name), fill);
    shape->setLeftTwips(static_cast<float>(box.left));
    shape->setTopTwips(static_cast<float>(box.top));
    shape->setWidthTwips(static_cast<float>(box.width));
    shape->setHeightTwips(static_cast<float>(box.height));
    return shape;
}

} // namespace

FrmResults::FrmResults()
    : Screen(QStringLiteral("FrmResults"), QStringLiteral("Analysis Results"), kClientWidthTwips,
             kClientHeightTwips, Qt::white)
{
    setWindowIcon(artworkIcon(Art::AppIcon));
    buildPowerGraph();
    buildPaybackAnalysis();
    buildButtons();
    buildAnalysisButton(findChild<QWidget *>(QStringLiteral("FraPaybackAnalysis")));
    nameControls();
}

void FrmResults::buildButtons()
{
    struct ButtonLayout
    {
        const char *name;
        const char *caption;
        Art icon;
        TwipsBox box;
        void (FrmResults::*signal)();
    };
    // Created in the layout's keyboard order: the way back to the start first, so the focus starts
    // there, then Print, Contact and Data Entry.
    const ButtonLayout buttons[] = {
        {"CmdReturn",
         "&Start Screen",
         Art::PointingHand,
         {9720, 4080, 1815, 1095},
         &FrmResults::returnRequested},
        {"CmdPrint",
         "&Print Report",
         Art::Printer,
         {9840, 1320, 1455, 1095},
         &FrmResults::printRequested},
        {"CmdContactTarvo",
         "&Contact Tarvo",
         Art::Globe,
         {9840, 120, 1455, 1095},
         &FrmResults::contactRequested},
        {"CmdDataEntry",
         "&Data Entry Screen",
         Art::FormSheet,
         {9720, 2880, 1815, 1095},
         &FrmResults::dataEntryRequested},
    };
    QWidget *previous = nullptr;
    for (const ButtonLayout &layout : buttons) {
        auto *button
            = new PictureButton(this, QLatin1String(layout.name), QString::fromUtf8(layout.caption),
                                artworkIcon(layout.icon), arialFont(9.75, true));
        setBackground(button, kLightGrey);
        place(button, layout.box);
        connect(button, &QToolButton::clicked, this, layout.signal);
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
}

void FrmResults::buildPowerGraph()
{
    QGroupBox *frame = addFrame(this, "FraPowerGraph", QStringLiteral("Power Graph"),
                                {120, 120, 9495, 5055}, 12);

    addShape(frame, "Shape1", QGuiApplication::palette().color(QPalette::Base),
             {120, 360, 9255, 4575});
    m_graph = new QLabel(frame);
    m_graph->setObjectName(QStringLiteral("ImgPowerGraph"));
    m_graph->setScaledContents(true);
    place(m_graph, {240, 600, 7095, 4335});
    // The title overlaps the picture's top edge and stays in front of it (the pictures leave
    // that strip blank). It is a little taller than one line of 255 twips, which cannot hold an
    // accented capital ("Étranglement") together with a descender.
    m_graphTitle = addLabel(frame, "LblGraphTitle", QStringLiteral("Label1"), {240, 465, 8775, 300},
                            {arialFont(12, true), Qt::white});

    // The axis captions lie in the strips the pictures leave blank for them, below the flow axis
    // and left of the power axis (tools/graphgen: plot area 46 pixels from the left, 34 from the
    // bottom), in front of the picture and in the pictures' axis grey.
    const LabelLook axisLook {arialFont(8.25, true), Qt::white, false, kAxisGrey};
    m_flowCaption = addLabel(frame, "LblGraphFlow", QString(), {930, 4695, 6045, 225}, axisLook);
    m_powerCaption = new SidewaysLabel(frame);
    m_powerCaption->setObjectName(QStringLiteral("LblGraphPower"));
    m_powerCaption->setFont(axisLook.font);
    QPalette axisPalette = m_powerCaption->palette();
    axisPalette.setColor(QPalette::WindowText, kAxisGrey);
    m_powerCaption->setPalette(axisPalette);
    place(m_powerCaption, {315, 900, 210, 3525});
    for (QLabel *caption : {m_flowCaption, m_powerCaption}) {
        caption->setAutoFillBackground(false); // over the picture's white
        caption->raise();
        caption->hide(); // shown with a picture
    }
    setAxisCaptions(QStringLiteral("Flow %"), QStringLiteral("Power %"));

    const QFont legendFont = arialFont(9.75, true);
    const Qt::Alignment legendAlignment = Qt::AlignHCenter | Qt::AlignTop; // level with its key
    addShape(frame, "ShpInvTrace", kInverterCurveColour, {7200, 960, 375, 375});
    m_inverterLegend
        = addLabel(frame, "LblInvTrace", QStringLiteral("InvTrace"), {7605, 960, 1695, 855},
                   {legendFont, Qt::white, false, Qt::black, legendAlignment});
    addShape(frame, "ShpAltTrace", kPresentCurveColour, {7200, 2040, 375, 375});
    m_alternateLegend
        = addLabel(frame, "LblAltTrace", QStringLiteral("AltTrace"), {7605, 2040, 1695, 975},
                   {legendFont, Qt::white, false, Qt::black, legendAlignment});

    auto *decoration = new ArtworkPicture(frame, QStringLiteral("Image2"), Art::Decoration);
    place(decoration, {7320, 3120, 1905, 1695});
}

void FrmResults::buildPaybackAnalysis()
{
    QGroupBox *frame = addFrame(this, "FraPaybackAnalysis", QStringLiteral("Payback Analysis"),
                                {120, 5280, 11415, 3255}, 18);

    const LabelLook columnHeading {arialFont(12, true), kLightGrey};
    addLabel(frame, "LblDriveCol", QStringLiteral("Drive"), {3360, 480, 2175, 615}, columnHeading);
    addLabel(frame, "LblAltMethodCol", QStringLiteral("Alternate Control Method"),
             {5760, 480, 2535, 615}, columnHeading);

    const LabelLook rowHeading {arialFont(12, true), Qt::white, true};
    addLabel(frame, "LblDailyCost", QStringLiteral("Daily Cost"), {360, 1200, 2895, 375},
             rowHeading);
    addLabel(frame, "LblYearlyCost", QStringLiteral("Yearly Cost"), {360, 1680, 2895, 375},
             rowHeading);
    addLabel(frame, "LblDailySaving", QStringLiteral("Daily Saving"), {360, 2160, 2895, 375},
             rowHeading);
    addLabel(frame, "LblYearlySaving", QStringLiteral("Yearly Saving"), {360, 2640, 2895, 375},
             rowHeading);

    // The calculation replaces these design texts before the screen is first shown.
    const QString moneyPlaceholder = QStringLiteral("#####");
    const LabelLook value {arialFont(14.25, true), Qt::white, true};
    addLabel(frame, "lblDriveDailycostValue", moneyPlaceholder, {3480, 1140, 2055, 375}, value);
    addLabel(frame, "lblAltDailycostValue", moneyPlaceholder, {5760, 1140, 2535, 375}, value);
    addLabel(frame, "lblDriveYearlycostValue", moneyPlaceholder, {3480, 1620, 2055, 375}, value);
    addLabel(frame, "lblAltYearlycostValue", moneyPlaceholder, {5760, 1620, 2535, 375}, value);
    // The two saving rows span both columns.
    addLabel(frame, "LblDailySavingValue", moneyPlaceholder, {3480, 2100, 4815, 375}, value);
    addLabel(frame, "LblYearlySavingValue", moneyPlaceholder, {3480, 2580, 4815, 375}, value);

    const QString paybackPlaceholder = QStringLiteral("##########");
    const LabelLook paybackHeading {arialFont(15.75, true), kLightGrey};
    const LabelLook paybackValue {arialFont(21.75, true), kLightGrey, false, kPaybackRed};
    addLabel(frame, "LblPaybackDays", QStringLiteral("Payback Period (Days)"),
             {8640, 360, 2655, 735}, paybackHeading);
    addLabel(frame, "LblPaybackDaysValue", paybackPlaceholder, {8640, 1080, 2655, 615},
             paybackValue);
    addLabel(frame, "LblPaybackYears", QStringLiteral("Payback Period (Years)"),
             {8640, 1800, 2655, 735}, paybackHeading);
    addLabel(frame, "LblPaybackYearsValue", paybackPlaceholder, {8640, 2520, 2655, 615},
             paybackValue);

    // The table's rules: (x1, y1) to (x2, y2) in twips within the frame.
    struct Rule
    {
        double x1, y1, x2, y2;
    };
    const Rule rules[] = {
        {240, 1080, 8400, 1080}, {240, 1560, 8400, 1560}, {240, 2040, 8400, 2040},
        {240, 2520, 8400, 2520}, {240, 3000, 8400, 3000}, {3360, 480, 8400, 480},
        {240, 1080, 240, 3000},  {3360, 480, 3360, 3000}, {8400, 480, 8400, 3000},
        {5640, 480, 5640, 2040},
    };
    int number = 1;
    for (const Rule &rule : rules)
        new LineWidget(frame, QStringLiteral("Line%1").arg(number++), rule.x1, rule.y1, rule.x2,
                       rule.y2);
}

void FrmResults::buildAnalysisButton(QWidget *paybackFrame)
{
    // The one free corner of the layout: left of the column headings and above the table's top
    // rule, under the frame's caption. Made after the four picture buttons, so that it follows
    // them in keyboard order.
    m_analysisButton = new QToolButton(paybackFrame);
    m_analysisButton->setObjectName(QStringLiteral("CmdAnalysis"));
    m_analysisButton->setText(QStringLiteral("&Analysis"));
    m_analysisButton->setAccessibleName(QStringLiteral("Analysis"));
    m_analysisButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_analysisButton->setFocusPolicy(Qt::StrongFocus);
    m_analysisButton->setFont(arialFont(9.75, true));
    setBackground(m_analysisButton, kLightGrey);
    place(m_analysisButton, {360, 600, 2895, 420});
    connect(m_analysisButton, &QToolButton::clicked, this, &FrmResults::analysisRequested);
}

void FrmResults::showResult(const SavingsResult &result)
{
    for (const auto &[name, text] : kSavingsResultLabels) {
        if (auto *label = findChild<QLabel *>(QLatin1String(name))) {
            label->setText(result.*text);
            // The name says where the value stands; the value itself follows as the description.
            label->setAccessibleDescription(result.*text);
        }
    }
}

void FrmResults::nameControls()
{
    struct ValueName
    {
        const char *value;
        const char *row;
        const char *column; // nullptr: the row spans both columns, or stands alone
    };
    static const ValueName names[] = {
        {"lblDriveDailycostValue", "LblDailyCost", "LblDriveCol"},
        {"lblAltDailycostValue", "LblDailyCost", "LblAltMethodCol"},
        {"lblDriveYearlycostValue", "LblYearlyCost", "LblDriveCol"},
        {"lblAltYearlycostValue", "LblYearlyCost", "LblAltMethodCol"},
        {"LblDailySavingValue", "LblDailySaving", nullptr},
        {"LblYearlySavingValue", "LblYearlySaving", nullptr},
        {"LblPaybackDaysValue", "LblPaybackDays", nullptr},
        {"LblPaybackYearsValue", "LblPaybackYears", nullptr},
    };
    const auto spoken
        = [this](const char *name) { return spokenCaption(captionOf(this, QLatin1String(name))); };
    for (const ValueName &n : names) {
        QString name = spoken(n.row);
        if (n.column)
            name += QStringLiteral(", ") + spoken(n.column);
        if (auto *label = findChild<QLabel *>(QLatin1String(n.value)))
            label->setAccessibleName(name);
    }
    m_graph->setAccessibleName(spoken("FraPowerGraph"));
}

void FrmResults::setGraphPicture(const QString &path)
{
    QPixmap picture;
    if (picture.load(path)) {
        m_graph->setPixmap(picture);
        m_graphPicturePath = path;
    } else {
        m_graph->clear();
        m_graphPicturePath.clear();
    }
    m_flowCaption->setVisible(!m_graphPicturePath.isEmpty());
    m_powerCaption->setVisible(!m_graphPicturePath.isEmpty());
}

void FrmResults::setGraphImage(const QImage &image)
{
    m_graph->setPixmap(QPixmap::fromImage(image));
    m_graphPicturePath.clear();
}

void FrmResults::setAnalysisCaption(const QString &caption)
{
    m_analysisButton->setText(caption);
    m_analysisButton->setAccessibleName(QString(caption).remove(u'&'));
}

void FrmResults::setAxisCaptions(const QString &flow, const QString &power)
{
    m_flowCaption->setText(flow);
    m_powerCaption->setText(power);
}

void FrmResults::setGraphTitle(const QString &title)
{
    m_graphTitle->setText(title);
    m_graph->setAccessibleDescription(title);
}

void FrmResults::setTraceLegends(const QString &inverterTrace, const QString &alternateTrace)
{
    m_inverterLegend->setText(inverterTrace);
    m_alternateLegend->setText(alternateTrace);
}

} // namespace zorvane
