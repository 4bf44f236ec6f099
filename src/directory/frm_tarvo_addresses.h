#pragma once

// The office directory: the maker's offices by country, with a web link.

#include "common/screen.h"

#include <memory>
#include <optional>

namespace zorvane {

class Database;
class RecordSet;
class UrlOpener;

class FrmTarvoAddresses : public Screen
{
    Q_OBJECT
public:
    explicit FrmTarvoAddresses(UrlOpener &opener);
    ~FrmTarvoAddresses() override;

    // The load handler: opens the office table and fills the country list. Returns a description
    // of the failure, or nothing.
    std::optional<QString> load(Database &database);

Q_SIGNALS:
    void closeRequested(); // CmdClose: back to whichever screen opened the directory

private:
    UrlOpener &m_opener;
    std::unique_ptr<RecordSet> m_offices;
};

} // namespace zorvane
