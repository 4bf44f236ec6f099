#include "frm_analysis.h"

#include "analysis_page.h"
#include "analysis_texts.h"

#include "common/artwork.h"
#include "common/leave_check.h"
#include "common/plain_text.h"
#include "common/twips.h"
#include "localisation/program_texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zorvane {

namespace {

// The size the window opens at where the screen has room: 1200 x 800 pixels at 96 dots per inch.
constexpr int kClientWidthTwips = 18000;
constexpr int kClientHeightTwips = 12000;
// The smallest window: it fits a 1024 x 600 netbook and a 1920 x 1080 screen at 150 % (1280 x 720
// pixels) with their panels and the title bar. Below what the parts need, they scroll.
constexpr QSize kMinimumClientSize(720, 480);
constexpr double kCaptionPoints = 8.25;
constexpr double kButtonPoints = 9.75;
constexpr int kSettingBoxMaxChars = 10;

const QColor kReasonRed(192, 0, 0);

// The parts fill the visible area and never shrink below what they need: only then do they scroll.
// (A resizable scroll area would size them to their preferred height, as word-wrapped captions
// ask for, and scroll on any screen smaller than that.)
class FittingScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        if (QWidget *contents = widget())
            contents->resize(viewport()->size().expandedTo(contents->minimumSizeHint()));
    }
};

const char *const kSettingBoxNames[kAnalysisSettingCount]
    = {"TxtGridFactor", "TxtServiceLife", "TxtDiscountRate", "TxtEscalation"};

} // namespace

FrmAnalysis::FrmAnalysis()
    : Screen(QStringLiteral("FrmAnalysis"), QStringLiteral("Savings Analysis"), kClientWidthTwips,
             kClientHeightTwips, Qt::white)
    , m_panels(this)
    , m_tariffPanel(this)
    , m_leaveCheck(std::make_unique<LeaveCheck>(this))
{
    setWindowIcon(artworkIcon(Art::AppIcon));
    makeResizable(kMinimumClientSize, size());

    // The parts fill the window; only a window smaller than they need scrolls.
    auto *scroll = new FittingScrollArea(this);
    scroll->setObjectName(QStringLiteral("AnalysisScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    auto *contents = new QWidget(scroll);
    contents->setObjectName(QStringLiteral("AnalysisContents"));
    scroll->setWidget(contents);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab goes to the boxes and buttons, which it scrolls to
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    auto *grid = new QGridLayout(contents);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(6);

    auto *left = new QVBoxLayout;
    left->addWidget(m_panels.energyFrame());
    left->addWidget(m_panels.carbonFrame());
    left->addWidget(m_tariffPanel.frame());
    left->addWidget(buildSettings());
    left->addStretch(1);
    left->addWidget(buildButtons());
    grid->addLayout(left, 0, 0, 2, 1);
    grid->addWidget(m_panels.lifetimeFrame(), 0, 1);
    grid->addWidget(m_panels.sensitivityFrame(), 0, 2);
    grid->addWidget(m_panels.methodsFrame(), 1, 1, 1, 2);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(0, 4);
    grid->setRowStretch(1, 3);
    grid->setColumnMinimumWidth(0, 330);

    // Keyboard order: the settings, then the buttons.
    const QList<QWidget *> keyboardOrder {
        m_settingBoxes[0], m_settingBoxes[1], m_settingBoxes[2], m_settingBoxes[3],
        m_print,           m_savePdf,         m_includeReport,   m_close};
    for (qsizetype i = 1; i < keyboardOrder.size(); ++i)
        setTabOrder(keyboardOrder.at(i - 1), keyboardOrder.at(i));
}

FrmAnalysis::~FrmAnalysis() = default;

QWidget *FrmAnalysis::buildSettings()
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("FraSettings"));
    frame->setFont(arialFont(kButtonPoints, true));
    m_settingsFrame = frame;
    auto *grid = new QGridLayout(frame);
    grid->setVerticalSpacing(3);
    for (int i = 0; i < kAnalysisSettingCount; ++i) {
        const auto setting = static_cast<AnalysisSetting>(i);
        auto *caption = new QLabel(frame);
        caption->setObjectName(QStringLiteral("Lbl") + QLatin1String(kSettingBoxNames[i] + 3));
        caption->setTextFormat(Qt::PlainText);
        caption->setFont(arialFont(kCaptionPoints));
        caption->setWordWrap(true);
        auto *box = new QLineEdit(frame);
        box->setObjectName(QLatin1String(kSettingBoxNames[i]));
        box->setFont(arialFont(kCaptionPoints, true));
        box->setMaxLength(kSettingBoxMaxChars);
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(70);
        caption->setBuddy(box);
        auto *limits = new QLabel(frame);
        limits->setObjectName(caption->objectName() + QStringLiteral("Limits"));
        limits->setTextFormat(Qt::PlainText);
        limits->setFont(arialFont(kCaptionPoints));
        grid->addWidget(caption, i, 0);
        grid->addWidget(box, i, 1);
        grid->addWidget(limits, i, 2);
        m_settingCaptions[static_cast<std::size_t>(i)] = caption;
        m_settingBoxes[static_cast<std::size_t>(i)] = box;
        m_settingLimits[static_cast<std::size_t>(i)] = limits;
        m_leaveCheck->watch(box, [this, setting] { return acceptSetting(setting); });
        connect(box, &QLineEdit::returnPressed, this, [this, setting] { acceptSetting(setting); });
    }
    m_settingReason = new QLabel(frame);
    m_settingReason->setObjectName(QStringLiteral("LblSettingReason"));
    m_settingReason->setTextFormat(Qt::PlainText);
    m_settingReason->setFont(arialFont(kCaptionPoints, true));
    m_settingReason->setWordWrap(true);
    QPalette pal = m_settingReason->palette();
    pal.setColor(QPalette::WindowText, kReasonRed);
    m_settingReason->setPalette(pal);
    grid->addWidget(m_settingReason, kAnalysisSettingCount, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    return frame;
}

QWidget *FrmAnalysis::buildButtons()
{
    auto *row = new QWidget(this);
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    m_includeReport = new QCheckBox(row);
    m_includeReport->setObjectName(QStringLiteral("ChkIncludeReport"));
    m_includeReport->setFont(arialFont(kCaptionPoints));
    column->addWidget(m_includeReport);
    auto *layout = new QHBoxLayout;
    column->addLayout(layout);
    const auto addButton
        = [row, layout](const char *name, void (FrmAnalysis::*signal)(), FrmAnalysis *screen) {
              auto *button = new QPushButton(row);
              button->setObjectName(QLatin1String(name));
              button->setFont(arialFont(kButtonPoints, true));
              button->setMinimumHeight(32);
              layout->addWidget(button);
              connect(button, &QPushButton::clicked, screen, signal);
              return button;
          };
    m_print = addButton("CmdPrint", &FrmAnalysis::printRequested, this);
    m_savePdf = addButton("CmdSavePdf", &FrmAnalysis::pdfRequested, this);
    m_close = addButton("CmdClose", &FrmAnalysis::closeRequested, this);
    return row;
}

void FrmAnalysis::setTexts(const ProgramTexts &texts)
{
    using enum ProgramText;
    m_texts = &texts;
    setWindowTitle(texts(AnalysisTitle));
    m_panels.setTexts(texts);
    m_tariffPanel.setTexts(texts);
    auto *frame = static_cast<QGroupBox *>(m_settingsFrame);
    frame->setTitle(texts(SettingsFrame));
    frame->setAccessibleName(frame->title());
    for (int i = 0; i < kAnalysisSettingCount; ++i) {
        const auto setting = static_cast<AnalysisSetting>(i);
        const QString caption = analysisSettingCaption(setting, texts);
        m_settingCaptions[static_cast<std::size_t>(i)]->setText(caption);
        m_settingBoxes[static_cast<std::size_t>(i)]->setAccessibleName(caption);
        m_settingBoxes[static_cast<std::size_t>(i)]->setToolTip(
            plainToolTip(settingRefusalText(setting, texts, m_locale)));
    }
    m_settingReason->setAccessibleName(texts(SettingsFrame));
    for (auto [button, text] :
         {std::pair {m_print, PrintAnalysis}, std::pair {m_savePdf, SaveAnalysisPdf},
          std::pair {m_close, CloseAnalysis}}) {
        button->setText(texts(text));
        button->setAccessibleName(QString(texts(text)).remove(u'&'));
    }
    m_includeReport->setText(texts(IncludeReport));
    m_includeReport->setAccessibleName(QString(texts(IncludeReport)).remove(u'&'));
}

bool FrmAnalysis::includesReport() const
{
    return m_includeReport->isChecked();
}

void FrmAnalysis::showAnalysis(const AnalysisView &view)
{
    if (!m_texts)
        return;
    setWindowTitle(analysisTitle(view.projectName, *m_texts));
    m_panels.show(view, *m_texts);
    m_tariffPanel.show(view.tariff, view.currency, view.locale, *m_texts);
}

void FrmAnalysis::setSettings(const AnalysisSettings &settings, const QLocale &locale)
{
    m_settings = settings;
    m_locale = locale;
    for (int i = 0; i < kAnalysisSettingCount; ++i) {
        const auto setting = static_cast<AnalysisSetting>(i);
        const AnalysisSettingLimits limits = analysisSettingLimits(setting);
        m_settingBoxes[static_cast<std::size_t>(i)]->setText(
            settingText(analysisSettingValue(settings, setting), locale));
        m_settingLimits[static_cast<std::size_t>(i)]->setText(
            settingText(limits.lowest, locale) + QStringLiteral(" – ")
            + settingText(limits.highest, locale));
    }
    m_settingReason->clear();
}

void FrmAnalysis::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Q_EMIT closeRequested();
        return;
    }
    Screen::keyPressEvent(event);
}

bool FrmAnalysis::acceptSetting(AnalysisSetting setting)
{
    QLineEdit *box = m_settingBoxes[static_cast<std::size_t>(setting)];
    const auto checked = checkAnalysisSetting(setting, box->text(), m_locale);
    const double *value = std::get_if<double>(&checked);
    if (!value) {
        if (m_texts)
            m_settingReason->setText(settingRefusalText(setting, *m_texts, m_locale));
        box->setFocus();
        box->selectAll();
        return false;
    }
    m_settingReason->clear();
    box->setText(settingText(*value, m_locale));
    if (*value != analysisSettingValue(m_settings, setting)) {
        setAnalysisSettingValue(m_settings, setting, *value);
        Q_EMIT settingsChanged(m_settings);
    }
    return true;
}

} // namespace zorvane
