#include "engine/core/Debug.h"

#include "Kesto/DebugMPI.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace il
{
namespace
{
const Vantrel::Kesto::tDebugSignature AUTOMATION_MODULE_ID = 0x400;
const Vantrel::Kesto::tDebugLevel AUTOMATION_LEVEL = 4;
const size_t MAX_TEXT = 255;
} // namespace

void AutomationPrintf(const char* format, ...)
{
    // One byte more than the 255 characters for the newline, one for the NUL.
    char text[MAX_TEXT + 2];
    va_list args;
    va_start(args, format);
    vsnprintf(text, MAX_TEXT + 1, format, args);
    va_end(args);

    const size_t length = strlen(text);
    if (length == 0 || text[length - 1] != '\n')
    {
        text[length] = '\n';
        text[length + 1] = '\0';
    }

    Vantrel::Kesto::CDebugMPI debug(AUTOMATION_MODULE_ID);
    debug.SetDebugLevel(AUTOMATION_LEVEL);
    // Written verbatim: a '%' in the formatted text reaches the output unchanged.
    debug.DebugOut(AUTOMATION_LEVEL, "%s", text);
}
} // namespace il
