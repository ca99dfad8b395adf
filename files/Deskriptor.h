#pragma once

#include <unistd.h>

// An open file descriptor, closed on every way out.
class CDeskriptor {
public:
    explicit CDeskriptor(int fd) : m_fd(fd) {}
    ~CDeskriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CDeskriptor(const CDeskriptor&) = delete;
    CDeskriptor& operator=(const CDeskriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};
