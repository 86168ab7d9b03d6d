/*
 * Implements the device half of the usage logger over the platform's log file: each operation
 * builds one record and appends it through the log file's instance. The two-way operations pick
 * between a pair of record types by their flag.
 */
#include "framework/ui/Logger_pf.h"

#include "LogData/Halvorn.h"

namespace ilfw
{
namespace
{
// Records live for the call only.
void Append(CLogData&& record) { CLogFile::Instance()->Append(record); }
} // namespace

// Asks the log file on each call, so the answer follows whichever profile is active at that
// moment.
bool Logger_pf::IsProfileSet() { return CLogFile::Instance()->IsProfileSet(); }

// The flag travels as one byte; Logger passes the low byte of its word.
void Logger_pf::AppendTitleStart(il::u32 productId, const char* partNumber, const char* packageVersion, il::u8 flag)
{
    Append(LogData::Halvorn::CTitleStart(productId, partNumber, packageVersion, flag));
}

void Logger_pf::AppendTitleExit(il::u8 exitCode) { Append(LogData::Halvorn::CTitleExit(exitCode)); }

void Logger_pf::AppendActivityStart(const char* first, const char* second, const char* third)
{
    Append(LogData::Halvorn::CActivityStart(first, second, third));
}

void Logger_pf::AppendActivityExit(il::s32 value, il::u8 exitCode)
{
    Append(LogData::Halvorn::CActivityExit(value, exitCode));
}

// The flag picks the correct or the wrong answer record; both carry the same id and texts.
void Logger_pf::AppendAnswer(bool correct, il::u32 questionId, const char* question, const char* answer)
{
    if (correct)
        Append(LogData::Halvorn::CCorrectAnswer(questionId, question, answer));
    else
        Append(LogData::Halvorn::CWrongAnswer(questionId, question, answer));
}

void Logger_pf::AppendHintRequest(il::u32 questionId, const char* question)
{
    Append(LogData::Halvorn::CHintRequest(questionId, question));
}

// Up gives a level-up record, otherwise a level-down one, with the text from Logger::LevelText.
void Logger_pf::AppendLevelChange(bool up, const char* levelText)
{
    if (up)
        Append(LogData::Halvorn::CLevelUp(levelText));
    else
        Append(LogData::Halvorn::CLevelDown(levelText));
}

void Logger_pf::AppendTutorialStart(const char* tutorial) { Append(LogData::Halvorn::CTutorialStart(tutorial)); }

// Start gives the curriculum start record, otherwise the exit record.
void Logger_pf::AppendCyo(bool start, const char* curriculumId, const char* level)
{
    if (start)
        Append(LogData::Halvorn::CCyoStart(curriculumId, level));
    else
        Append(LogData::Halvorn::CCyoExit(curriculumId, level));
}

// Takes 16 bits; Logger narrows the id before it gets here.
void Logger_pf::AppendAchievementEarned(il::u16 achievementId)
{
    Append(LogData::Halvorn::CAchievementEarned(achievementId));
}
} // namespace ilfw
