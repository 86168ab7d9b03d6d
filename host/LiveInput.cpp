/*
 * Next hands out whole lines from a buffer that it fills by polling and reading the descriptor,
 * and TakeLine cuts the first newline-ended line out of that buffer. Once the input ends, any text
 * left without a newline comes back as one last line, and every later call answers eEnd.
 */
#include "LiveInput.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace host
{
LiveInput::eRead LiveInput::Next(std::string& line, uint32_t waitMs)
{
    while (!TakeLine(line))
    {
        if (m_bEnded)
        {
            if (m_buffer.empty())
                return eEnd;
            // The trailing text without a newline becomes the last line, and the now-empty buffer
            // makes the next call answer eEnd.
            line.swap(m_buffer);
            m_buffer.clear();
            return eLine;
        }
        pollfd input = {m_fd, POLLIN, 0};
        const int ready = poll(&input, 1, int(waitMs));
        if (ready < 0 && errno == EINTR)
            return eNothing;
        if (ready == 0)
            return eNothing;
        char bytes[4096];
        // A poll failure other than EINTR leaves count at -1, so it ends the input as end-of-file
        // does.
        const ssize_t count = ready > 0 ? read(m_fd, bytes, sizeof bytes) : -1;
        if (count < 0 && errno == EINTR)
            return eNothing;
        if (count <= 0)
            m_bEnded = true;
        else
            m_buffer.append(bytes, size_t(count));
    }
    return eLine;
}

bool LiveInput::TakeLine(std::string& line)
{
    const size_t end = m_buffer.find('\n');
    if (end == std::string::npos)
        return false;
    line = m_buffer.substr(0, end);
    m_buffer.erase(0, end + 1);
    return true;
}
} // namespace host
