#include "standardstreams.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace cli {
namespace {

// Waits until `descriptor` is ready for `events`; false when it cannot be waited for.
bool waitFor(int descriptor, short events)
{
    pollfd ready{descriptor, events, 0};
    return ::poll(&ready, 1, -1) >= 0 || errno == EINTR;
}

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

qint64 StandardInput::readData(char* data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    for (;;) {
        const ssize_t got = readSome(data, static_cast<size_t>(maxSize));
        if (got > 0)
            return got;
        if (got == 0)
            return -1; // the end: there will never be more
        if (errno == EINTR)
            continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(descriptor_, POLLIN))
            continue; // handed over non-blocking: wait for what comes
        failed_ = true;
        setErrorString(systemReason());
        return -1;
    }
}

ssize_t StandardInput::readSome(char* data, size_t size)
{
    return ::read(descriptor_, data, size);
}

qint64 StandardOutput::writeData(const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t put = ::write(descriptor_, data + done, static_cast<size_t>(size - done));
        if (put >= 0) {
            done += put;
            continue;
        }
        if (errno == EINTR)
            continue;
        if ((errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(descriptor_, POLLOUT))
            continue; // handed over non-blocking: wait for the reader
        setErrorString(systemReason());
        return -1;
    }
    return done;
}

} // namespace cli
