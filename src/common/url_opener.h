#pragma once

// Hands a web address to the desktop's default handler. An interface so that tests can count the
// opens instead of starting a browser.

#include <QString>

namespace zorvane {

class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // The result is ignored by every caller: a link reports nothing back to the user.
    virtual void open(const QString &address) = 0;
};

class DesktopUrlOpener final : public UrlOpener
{
public:
    void open(const QString &address) override;
};

} // namespace zorvane
