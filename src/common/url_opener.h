#pragma once

// Hands a web address to the desktop's default handler. An interface so that tests can count the
// opens instead of starting a browser.
//
// Only web pages and mail are opened: addresses come from the database, and the desktop's opener
// would as readily show a local file, mount a network share or run a handler for any scheme.

#include <QString>

namespace zorvane {

// True for an http or https address with a host, or a mailto address with a recipient.
bool isWebOrMailAddress(const QString &address);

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
    // Opens nothing for an address that isWebOrMailAddress() refuses.
    void open(const QString &address) override;
};

} // namespace zorvane
