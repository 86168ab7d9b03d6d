/*
 * Turns entries, exits and learning events into usage-log records through the device half it
 * derives from. LogEnter pushes every kind onto a stack and LogLeave pops the latest, whatever
 * kind is named. Only the title and activity kinds produce records, and their exit reasons pass
 * through a table per kind into the platform's exit codes. The other events turn their arguments
 * into C strings or narrower integers and append one record each.
 */
#include "framework/ui/Logger.h"

#include "engine/core/Debug.h"

namespace ilfw
{
namespace
{
const il::u32 EXIT_REASON_COUNT = 8;
// The platform's exit codes by exit reason 0 to 7; 3 stands for "other", also for
// a reason beyond 7.
const il::u8 TITLE_EXIT_CODES[EXIT_REASON_COUNT] = {1, 3, 3, 3, 2, 3, 3, 3};
const il::u8 ACTIVITY_EXIT_CODES[EXIT_REASON_COUNT] = {3, 3, 1, 1, 4, 3, 3, 5};
const il::u8 OTHER_EXIT_CODE = 3;

// A reason past the table gets the other code: title reason 0 gives 1, reason 4 gives 2, reason 9
// gives 3; activity reason 7 gives 5.
il::u8 ExitCode(const il::u8 (&codes)[EXIT_REASON_COUNT], il::u32 reason)
{
    return reason < EXIT_REASON_COUNT ? codes[reason] : OTHER_EXIT_CODE;
}
} // namespace

Logger* Logger::sm_pInstance = nullptr;

void Logger::Create()
{
    // A second Create keeps the existing instance.
    if (sm_pInstance == nullptr)
        sm_pInstance = new Logger();
}

void Logger::Destroy()
{
    delete sm_pInstance;
    // Clearing the pointer lets a later Create build a new instance.
    sm_pInstance = nullptr;
}

void Logger::LogEnter(const std::string& kind, EnterData& data)
{
    // The kind is pushed whether or not a profile is set, so the stack matches entries and exits
    // either way.
    m_lOpenKinds.push_back(kind);
    if (kind == "Title")
    {
        if (IsProfileSet())
            AppendTitleStart(data.m_uProductId, data.m_pText2, data.m_pText3, static_cast<il::u8>(data.m_uFlag));
    }
    else if (kind == "Activity")
    {
        if (IsProfileSet())
            AppendActivityStart(data.m_pText1, data.m_pText2, data.m_pText3);
    }
    // "Game", "Area" and other kinds are only kept open.
}

void Logger::LogLeave(const std::string& kind, LeaveData& data)
{
    // Leaving with nothing open still logs the exit: the record is what counts.
    if (!m_lOpenKinds.empty())
        m_lOpenKinds.pop_back();
    // Exit records are written with or without a profile, unlike the start records.
    if (kind == "Title")
        AppendTitleExit(ExitCode(TITLE_EXIT_CODES, data.m_uExitReason));
    else if (kind == "Activity")
        AppendActivityExit(data.m_iValue, ExitCode(ACTIVITY_EXIT_CODES, data.m_uExitReason));
}

void Logger::LogAnswer(il::u32 questionId, std::string question, std::string answer, bool correct)
{
    // The copied strings stay alive for the whole append.
    AppendAnswer(correct, questionId, question.c_str(), answer.c_str());
}

void Logger::LogHint(il::u32 questionId, std::string question) { AppendHintRequest(questionId, question.c_str()); }

std::string Logger::LevelText(il::u8 level, il::u8 sublevel)
{
    // Level 3 with sublevel 0 gives "3"; with sublevel 2 it gives "3.2".
    return sublevel == 0 ? std::to_string(level) : std::to_string(level) + "." + std::to_string(sublevel);
}

std::string Logger::LevelText(il::u8 level, const std::string& sublevel)
{
    // Only the exact text "0" drops the sublevel: "00" gives "3.00" and an empty text gives "3.".
    return sublevel == "0" ? std::to_string(level) : std::to_string(level) + "." + sublevel;
}

void Logger::LogLevelUp(il::u8 level, il::u8 sublevel) { AppendLevelChange(true, LevelText(level, sublevel).c_str()); }

void Logger::LogLevelDown(il::u8 level, il::u8 sublevel)
{
    AppendLevelChange(false, LevelText(level, sublevel).c_str());
}

void Logger::LogLevelUp(il::u8 level, const std::string& sublevel)
{
    AppendLevelChange(true, LevelText(level, sublevel).c_str());
}

void Logger::LogLevelDown(il::u8 level, const std::string& sublevel)
{
    AppendLevelChange(false, LevelText(level, sublevel).c_str());
}

// An id of 70000 is logged as 70000 - 65536 = 4464.
void Logger::LogBadge(il::u32 achievementId) { AppendAchievementEarned(static_cast<il::u16>(achievementId)); }

void Logger::LogTutorialStart(std::string tutorial) { AppendTutorialStart(tutorial.c_str()); }

void Logger::LogCYOStart(std::string curriculumId, std::string level)
{
    // Writes a trace line before the record, with no newline of its own.
    il::AutomationPrintf("Logging CCyoStart ID:%s Level:%s", curriculumId.c_str(), level.c_str());
    AppendCyo(true, curriculumId.c_str(), level.c_str());
}

void Logger::LogCYOExit(std::string curriculumId, std::string level)
{
    il::AutomationPrintf("Logging LogCYOExit ID:%s Level:%s", curriculumId.c_str(), level.c_str());
    AppendCyo(false, curriculumId.c_str(), level.c_str());
}
} // namespace ilfw
