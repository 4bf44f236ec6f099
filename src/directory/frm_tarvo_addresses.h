#pragma once

// The office directory: the maker's offices by country, with a web link.
//
// The screen shows what OfficeDirectory (office_directory.h) reads from the office table. Its
// country list is filled once by load(); the first activation chooses "Germany" (or, when the
// table has no such row, its first country); picking a country shows that country's first office.
// Where to go on CmdClose is the screen set's business: it listens to closeRequested(); Escape
// does what CmdClose does.

#include "common/screen.h"
#include "localisation/program_texts.h"

#include <memory>
#include <optional>

class QComboBox;
class QLabel;

namespace zorvane {

class Database;
class HyperlinkLabel;
class OfficeDirectory;
class RecordSet;
class UrlOpener;
struct Office;

class FrmTarvoAddresses : public Screen
{
    Q_OBJECT
public:
    explicit FrmTarvoAddresses(UrlOpener &opener);
    ~FrmTarvoAddresses() override;

    // The load handler: opens the office table and fills the country list. Returns a description
    // of the failure, or nothing.
    std::optional<QString> load(Database &database);

    // LblAddress's value: the three address lines joined by carriage returns. The label itself
    // shows them as line breaks, since a carriage return alone does not break a line in Qt.
    QString addressText() const { return m_addressText; }

    // Names the list, the office icons and the link for screen readers in the chosen language.
    void setTexts(const ProgramTexts &texts);

Q_SIGNALS:
    void closeRequested(); // CmdClose: back to whichever screen opened the directory

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void chooseDefaultCountry();
    void showCountry(const QString &country);
    void showOffice(const Office &office);
    void nameWebLink();

    UrlOpener &m_opener;
    std::unique_ptr<RecordSet> m_offices;
    std::unique_ptr<OfficeDirectory> m_directory;
    QString m_addressText;

    QComboBox *m_countries = nullptr;
    QLabel *m_country = nullptr;
    QLabel *m_companyName = nullptr;
    QLabel *m_address = nullptr;
    QLabel *m_telephone = nullptr;
    QLabel *m_fax = nullptr;
    QLabel *m_eMail = nullptr;
    HyperlinkLabel *m_website = nullptr;
    QWidget *m_telephoneIcon = nullptr;
    QWidget *m_faxIcon = nullptr;
    QWidget *m_eMailIcon = nullptr;
    QWidget *m_webIcon = nullptr;
    QString m_webName; // what the link is called while it shows no address
};

} // namespace zorvane
