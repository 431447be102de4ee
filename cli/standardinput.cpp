#include "standardinput.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace cli {

qint64 StandardInput::readData(char* data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    for (;;) {
        const ssize_t got = ::read(descriptor_, data, static_cast<size_t>(maxSize));
        if (got > 0)
            return got;
        if (got == 0)
            return -1; // the end: there will never be more
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // Handed over without blocking: wait for what comes.
            pollfd ready{descriptor_, POLLIN, 0};
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        failed_ = true;
        setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
        return -1;
    }
}

} // namespace cli
