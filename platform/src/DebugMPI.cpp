#include "Kesto/DebugMPI.h"

#include "StandIn.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>

namespace
{
// The most recent lines only: a title left running for hours would otherwise grow
// without end (so would a fuzzer's millions of runs). Tests clear the log before
// each test and read far fewer.
struct DebugLog
{
    std::mutex mutex;
    std::deque<standin::DebugLine> lines;
    bool echo = true;
};

DebugLog& Log()
{
    static DebugLog s_log;
    return s_log;
}
} // namespace

namespace standin
{
std::vector<DebugLine> DebugLines()
{
    std::lock_guard<std::mutex> lock(Log().mutex);
    return std::vector<DebugLine>(Log().lines.begin(), Log().lines.end());
}

void ClearDebugLines()
{
    std::lock_guard<std::mutex> lock(Log().mutex);
    Log().lines.clear();
}

void SetDebugEcho(bool echo)
{
    std::lock_guard<std::mutex> lock(Log().mutex);
    Log().echo = echo;
}
} // namespace standin

namespace Vantrel
{
namespace Kesto
{
CDebugMPI::CDebugMPI(tDebugSignature module) : m_module(module), m_level(kDbgLvlValuable) {}
CDebugMPI::~CDebugMPI() = default;

void CDebugMPI::SetDebugLevel(tDebugLevel level) { m_level = level; }

void CDebugMPI::DebugOut(tDebugLevel level, const char* format, ...) const
{
    if (level > m_level)
        return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0u, '\0');
    if (length > 0)
        vsnprintf(&text[0], text.size() + 1, format, args);
    va_end(args);

    DebugLog& log = Log();
    std::lock_guard<std::mutex> lock(log.mutex);
    if (log.echo)
        fputs(text.c_str(), stderr);
    if (log.lines.size() == standin::DEBUG_LINES_KEPT)
        log.lines.pop_front();
    log.lines.push_back(standin::DebugLine{m_module, level, text});
}
} // namespace Kesto
} // namespace Vantrel
