/*
 * Constructors for the Halvorn log records. Each passes its kind name to CLogData and adds its
 * arguments as fields in parameter order. That is also the order in which they follow the kind in
 * a usage-log line. Narrow integer arguments (unsigned char, unsigned short) are widened to
 * unsigned long before AddField, so they go through the same overload as the other unsigned
 * numbers.
 */
#include "LogData/Halvorn.h"

namespace LogData
{
namespace Halvorn
{
CTitleStart::CTitleStart(unsigned long productId, const char* partNumber, const char* packageVersion,
                         unsigned char flag)
    : CLogData("CTitleStart")
{
    AddField(productId);
    AddField(partNumber);
    AddField(packageVersion);
    // The flag byte is logged as a number, not as a character.
    AddField(static_cast<unsigned long>(flag));
}

CTitleExit::CTitleExit(unsigned char exitCode) : CLogData("CTitleExit")
{
    AddField(static_cast<unsigned long>(exitCode));
}

CActivityStart::CActivityStart(const char* first, const char* second, const char* third) : CLogData("CActivityStart")
{
    AddField(first);
    AddField(second);
    AddField(third);
}

CActivityExit::CActivityExit(long value, unsigned char exitCode) : CLogData("CActivityExit")
{
    // value stays a signed long and uses that overload; only the exit code is widened.
    AddField(value);
    AddField(static_cast<unsigned long>(exitCode));
}

CCorrectAnswer::CCorrectAnswer(unsigned long questionId, const char* question, const char* answer)
    : CLogData("CCorrectAnswer")
{
    // The question id comes before the question and answer text, the same order CWrongAnswer uses,
    // so both records line up column for column.
    AddField(questionId);
    AddField(question);
    AddField(answer);
}

CWrongAnswer::CWrongAnswer(unsigned long questionId, const char* question, const char* answer)
    : CLogData("CWrongAnswer")
{
    AddField(questionId);
    AddField(question);
    AddField(answer);
}

CHintRequest::CHintRequest(unsigned long questionId, const char* question) : CLogData("CHintRequest")
{
    AddField(questionId);
    AddField(question);
}

CLevelUp::CLevelUp(const char* level) : CLogData("CLevelUp") { AddField(level); }

CLevelDown::CLevelDown(const char* level) : CLogData("CLevelDown") { AddField(level); }

CTutorialStart::CTutorialStart(const char* tutorial) : CLogData("CTutorialStart") { AddField(tutorial); }

CCyoStart::CCyoStart(const char* curriculumId, const char* level) : CLogData("CCyoStart")
{
    // The curriculum id comes first, then the level; CCyoExit repeats this order.
    AddField(curriculumId);
    AddField(level);
}

CCyoExit::CCyoExit(const char* curriculumId, const char* level) : CLogData("CCyoExit")
{
    AddField(curriculumId);
    AddField(level);
}

CAchievementEarned::CAchievementEarned(unsigned short achievementId) : CLogData("CAchievementEarned")
{
    // The 16-bit id is widened, so it logs like every other unsigned number.
    AddField(static_cast<unsigned long>(achievementId));
}
} // namespace Halvorn
} // namespace LogData
