#include "frm_tarvo_addresses.h"

#include "office_directory.h"

#include "common/artwork.h"
#include "common/hyperlink_label.h"
#include "common/keyboard_aids.h"
#include "common/twips.h"
#include "store/database.h"
#include "store/record_set.h"
#include "store/schema.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace zorvane {

namespace {

inline constexpr int kClientWidthTwips = 10095;
inline constexpr int kClientHeightTwips = 6600;
inline constexpr double kValueLeftTwips = 4080;
inline constexpr double kValueWidthTwips = 5895;
inline constexpr double kIconLeftTwips = 3240;

QLabel *addValueLabel(QWidget *screen, const QString &name, double top, double height,
                      double points)
{
    auto *label = new QLabel(screen);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(arialFont(points, true));
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    label->setAutoFillBackground(true);
    placeTwips(label, kValueLeftTwips, top, kValueWidthTwips, height);
    return label;
}

QWidget *addPicture(QWidget *screen, const QString &name, Art art, double left, double top,
                    double width, double height)
{
    auto *picture = new ArtworkPicture(screen, name, art);
    placeTwips(picture, left, top, width, height);
    return picture;
}

} // namespace

FrmTarvoAddresses::FrmTarvoAddresses(UrlOpener &opener)
    : Screen(QStringLiteral("FrmTarvoAddresses"), QStringLiteral("Tarvo"), kClientWidthTwips,
             kClientHeightTwips, rgb(224, 224, 224))
    , m_opener(opener)
{
    setWindowIcon(artworkIcon(Art::Globe));

    m_countries = new QComboBox(this);
    m_countries->setObjectName(QStringLiteral("CboCountries"));
    m_countries->setEditable(false);
    m_countries->setFont(arialFont(9.75, true));
    placeTwips(m_countries, 120, 120, 3015, 360);

    m_country = addValueLabel(this, QStringLiteral("LblCountry"), 360, 495, 18);
    m_companyName = addValueLabel(this, QStringLiteral("LblCompanyName"), 1080, 495, 12);
    m_address = addValueLabel(this, QStringLiteral("LblAddress"), 1800, 1575, 12);
    m_address->setWordWrap(true);
    m_telephone = addValueLabel(this, QStringLiteral("LblTelephone"), 3600, 495, 14.25);
    m_fax = addValueLabel(this, QStringLiteral("LblFax"), 4320, 495, 14.25);
    m_eMail = addValueLabel(this, QStringLiteral("LblEMail"), 5040, 495, 14.25);

    m_website = new HyperlinkLabel(this, QStringLiteral("LblWebsite"), m_opener,
                                   [this] { return webLinkAddress(m_website->text()); });
    m_website->setFont(arialFont(14.25, true));
    m_website->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = m_website->palette();
    pal.setColor(QPalette::Window, Qt::white); // the window colours of a flat label
    m_website->setPalette(pal);
    m_website->setAutoFillBackground(true);
    placeTwips(m_website, kValueLeftTwips, 5760, kValueWidthTwips, 495);

    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("CmdClose"));
    placeTwips(close, 600, 5760, 1935, 495);
    connect(close, &QPushButton::clicked, this, &FrmTarvoAddresses::closeRequested);

    // One icon beside each line, in the order of the labels.
    struct Icon
    {
        const char *name;
        Art art;
        double top;
    };
    static const Icon icons[] = {
        {"Image6", Art::Country, 240},      {"ImgCompanyName", Art::Company, 960},
        {"ImgAddress", Art::Address, 1680}, {"ImgTelephone", Art::Telephone, 3480},
        {"ImgFax", Art::Fax, 4200},         {"ImgEMail", Art::EMail, 4920},
        {"ImgWeb", Art::Web, 5640},
    };
    for (const Icon &icon : icons)
        addPicture(this, QString::fromLatin1(icon.name), icon.art, kIconLeftTwips, icon.top, 615,
                   630);
    m_telephoneIcon = findChild<QWidget *>(QStringLiteral("ImgTelephone"));
    m_faxIcon = findChild<QWidget *>(QStringLiteral("ImgFax"));
    m_eMailIcon = findChild<QWidget *>(QStringLiteral("ImgEMail"));
    m_webIcon = findChild<QWidget *>(QStringLiteral("ImgWeb"));
    for (QWidget *icon : {m_telephoneIcon, m_faxIcon, m_eMailIcon, m_webIcon})
        setAccessibleRole(icon, QAccessible::Graphic);
    addPicture(this, QStringLiteral("ImgQelDrive"), Art::Drive, 360, 2520, 2595, 2925);

    // The labels take no focus, so the keyboard order is the button, then the list.
    // The link takes the focus too, last, so that the focus still starts on the button.
    setTabOrder(close, m_countries);
    setTabOrder(m_countries, m_website);
    close->setFocus();

    connect(m_countries, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            showCountry(m_countries->itemText(index));
    });
    connect(this, &Screen::activated, this, &FrmTarvoAddresses::chooseDefaultCountry);
    setTexts(ProgramTexts());
}

FrmTarvoAddresses::~FrmTarvoAddresses() = default;

void FrmTarvoAddresses::setTexts(const ProgramTexts &texts)
{
    // The list has no label; where screen readers name a list by its value (Linux), they still
    // find what it is for in the description.
    m_countries->setAccessibleName(texts(ProgramText::NameCountryList));
    m_countries->setAccessibleDescription(texts(ProgramText::NameCountryList));
    m_telephoneIcon->setAccessibleName(texts(ProgramText::NamePhone));
    m_faxIcon->setAccessibleName(texts(ProgramText::NameFax));
    m_eMailIcon->setAccessibleName(texts(ProgramText::NameEMail));
    m_webIcon->setAccessibleName(texts(ProgramText::NameWeb));
    m_website->setAccessibleDescription(texts(ProgramText::NameOpensWebPage));
    m_webName = texts(ProgramText::NameWeb);
    nameWebLink();
}

void FrmTarvoAddresses::nameWebLink()
{
    // The link is said as its address; an office without one still has a link that takes the
    // focus, which must not go unnamed.
    m_website->setAccessibleName(m_website->text().isEmpty() ? m_webName : QString());
}

void FrmTarvoAddresses::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Q_EMIT closeRequested();
        return;
    }
    Screen::keyPressEvent(event);
}

std::optional<QString> FrmTarvoAddresses::load(Database &database)
{
    QString error;
    m_offices = RecordSet::open(database, schema::kOfficesTable, &error);
    if (!m_offices)
        return error;
    m_directory = std::make_unique<OfficeDirectory>(*m_offices);
    const QSignalBlocker quiet(m_countries); // filling the list is no pick
    m_countries->clear();
    m_countries->addItems(m_directory->countries());
    m_countries->setCurrentIndex(-1);
    return std::nullopt;
}

void FrmTarvoAddresses::chooseDefaultCountry()
{
    if (!m_countries->currentText().isEmpty())
        return; // reopens on the last country shown
    QStringList countries;
    for (int i = 0; i < m_countries->count(); ++i)
        countries << m_countries->itemText(i);
    if (const std::optional<QString> country = defaultCountry(countries))
        m_countries->setCurrentIndex(m_countries->findText(*country));
}

void FrmTarvoAddresses::showCountry(const QString &country)
{
    if (!m_directory)
        return;
    if (const std::optional<Office> office = m_directory->find(country))
        showOffice(*office);
}

void FrmTarvoAddresses::showOffice(const Office &office)
{
    m_country->setText(office.country);
    m_companyName->setText(office.companyName);
    m_addressText = office.address;
    m_address->setText(QString(office.address).replace(u'\r', u'\n'));
    m_telephone->setText(office.telephone);
    m_fax->setText(office.fax);
    m_eMail->setText(office.eMail);
    m_website->setText(office.webAddress);
    // Each icon is said with the number or address beside it.
    m_telephoneIcon->setAccessibleDescription(office.telephone);
    m_faxIcon->setAccessibleDescription(office.fax);
    m_eMailIcon->setAccessibleDescription(office.eMail);
    m_webIcon->setAccessibleDescription(office.webAddress);
    nameWebLink();
}

} // namespace zorvane
