#pragma once

#include "common/url_opener.h"

#include <QStringList>

namespace zorvane::test {

// Remembers the addresses instead of opening them.
class FakeUrlOpener final : public UrlOpener
{
public:
    void open(const QString &address) override { opened << address; }
    QStringList opened;
};

} // namespace zorvane::test
