#include "frm_title.h"

#include "common/artwork.h"
#include "common/hyperlink_label.h"
#include "common/keyboard_aids.h"
#include "common/picture_button.h"
#include "common/twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

namespace zorvane {

namespace {

const QColor kLinkBlue(0, 85, 163);

// A picture that reports clicks (the globe). It takes the focus with Tab, Enter or Space press it
// as a click does, and screen readers hear it as a button.
class ClickablePicture : public ArtworkPicture
{
public:
    ClickablePicture(QWidget *parent, const QString &name, Art art, std::function<void()> onClick)
        : ArtworkPicture(parent, name, art), m_onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setAccessibleRole(this, QAccessible::Button);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_onClick();
        ArtworkPicture::mouseReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
            || event->key() == Qt::Key_Enter;
        if (press && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            m_onClick();
        else
            ArtworkPicture::keyPressEvent(event);
    }

private:
    std::function<void()> m_onClick;
};

void place(QWidget *widget, QRect twips)
{
    placeTwips(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

QLabel *caption(QWidget *parent, const QString &name, const QString &text, QRect twips,
                double points, QColor colour = Qt::black)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(arialFont(points, true));
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    placeTwips(label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

QToolButton *button(QWidget *parent, const QString &name, const QString &text, Art art, QRect twips,
                    QColor background)
{
    auto *b = new PictureButton(parent, name, text, artworkIcon(art), arialFont(12, true));
    b->setAutoRaise(false);
    setBackgroundColours(b, background);
    placeTwips(b, twips.x(), twips.y(), twips.width(), twips.height());
    return b;
}

} // namespace

QString FrmTitle::makerWebAddress()
{
    return QStringLiteral("www.tarvo.example");
}

FrmTitle::FrmTitle(UrlOpener &opener)
    : Screen(QStringLiteral("FrmTitle"), QStringLiteral("Zorvane Calculator"), 12870, 9840,
             Qt::white)
{
    setWindowIcon(artworkIcon(Art::AppIcon));

    place(new ArtworkPicture(this, QStringLiteral("ImgTarvoLogo"), Art::Logo),
          {600, 720, 4530, 2280});
    place(new ArtworkPicture(this, QStringLiteral("ImgTikotheDrive"), Art::Mascot),
          {6120, 480, 5940, 4875});
    place(new ArtworkPicture(this, QStringLiteral("ImgMoney"), Art::Money),
          {1800, 3360, 2475, 2025});
    m_globe = new ClickablePicture(this, QStringLiteral("ImgGlobe"), Art::Globe,
                                   [this] { Q_EMIT officeDirectoryRequested(); });
    place(m_globe, {12120, 120, 600, 600});

    caption(this, QStringLiteral("LblTitle"), QStringLiteral("Fan and Pump Zorvane Calculator"),
            {240, 5760, 12375, 1335}, 27.75);
    caption(this, QStringLiteral("LblSubtitle"),
            QStringLiteral("Inverter Energy Saving Estimation Tool"), {120, 7080, 12615, 735},
            15.75, kLinkBlue);

    m_webLink = new HyperlinkLabel(this, QStringLiteral("Lblwebaddress"), opener,
                                   [] { return QStringLiteral("http://") + makerWebAddress(); });
    m_webLink->setText(makerWebAddress());
    m_webLink->setAlignment(Qt::AlignCenter);
    m_webLink->setFont(arialFont(26.25, true));
    placeTwips(m_webLink, 3848, 9120, 5175, 615);

    m_start = button(this, QStringLiteral("CmdStartCalc"),
                     QStringLiteral("Fan and Pump Savings Calculator"), Art::StartCalc,
                     {2520, 7920, 7695, 975}, QColor(192, 192, 192));
    auto *exit = button(this, QStringLiteral("CmdExit"), QStringLiteral("Exit"), Art::Exit,
                        {11400, 8640, 1335, 975}, QColor(143, 165, 173));
    connect(m_start, &QToolButton::clicked, this, &FrmTitle::startRequested);
    connect(exit, &QToolButton::clicked, this, &FrmTitle::exitRequested);

    m_languages = new QComboBox(this);
    m_languages->setObjectName(QStringLiteral("CboTranslationSelect"));
    m_languages->setEditable(true);
    m_languages->setInsertPolicy(QComboBox::NoInsert);
    m_languages->setFont(arialFont(12, true));
    m_languages->setEditText(QStringLiteral("Languages"));
    placeTwips(m_languages, 120, 120, 3135, 405);
    connect(m_languages, &QComboBox::activated, this, &FrmTitle::languagePicked);

    // The globe and the link come after the start button, Exit and the language list, so the focus
    // still starts on the start button.
    setTabOrder(m_start, exit);
    setTabOrder(exit, m_languages);
    setTabOrder(m_languages, m_globe);
    setTabOrder(m_globe, m_webLink);
    m_start->setFocus();
    setTexts(ProgramTexts());

    // The link returns to its plain look whenever the title screen is activated.
    connect(this, &Screen::activated, m_webLink, &HyperlinkLabel::resetLook);
}

void FrmTitle::focusStartButton()
{
    m_focusStartOnShow = true;
    m_start->setFocus();
}

void FrmTitle::showEvent(QShowEvent *event)
{
    if (m_focusStartOnShow) {
        m_focusStartOnShow = false;
        m_start->setFocus();
    }
    Screen::showEvent(event);
}

void FrmTitle::setTexts(const ProgramTexts &texts)
{
    // The list has no label; where screen readers name a list by its value (Linux), they still
    // find what it is for in the description.
    m_languages->setAccessibleName(texts(ProgramText::NameLanguageList));
    m_languages->setAccessibleDescription(texts(ProgramText::NameLanguageList));
    m_globe->setAccessibleName(texts(ProgramText::NameOfficesButton));
    m_webLink->setAccessibleDescription(texts(ProgramText::NameOpensWebPage));
}

} // namespace zorvane
