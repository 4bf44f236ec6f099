#pragma once

// A full disk without root and without filling a real disk: while a FileSizeLimit lives, this
// process (and any program it starts) may not write a file beyond the given size. Writes past it
// fail with EFBIG as they would with ENOSPC, instead of the signal that would end the process.

#include <csignal>

#include <sys/resource.h>

namespace zorvane::test {

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t maxBytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limited = m_before;
        limited.rlim_cur = maxBytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_before {};
    bool m_active = false;
    void (*m_handler)(int) = SIG_DFL;
};

} // namespace zorvane::test
