#pragma once
// The usage logger: turns the title's learning and play events (title and activity
// start and end, answers, hints, level changes, achievements, tutorials and
// curriculum lists) into the platform's usage-log records. A singleton the game
// title creates at start-up and destroys at shut-down; the scene and question
// managers call it. It keeps the kinds entered and not yet left as a stack.
#include "engine/core/Types.h"
#include "framework/ui/Logger_pf.h"

#include <list>
#include <string>

namespace ilfw
{
// What LogEnter logs, by the four words of the platform's start records. Null
// strings are logged as empty.
struct EnterData
{
    il::u32 m_uProductId = 0;       // word 0, "Title"
    il::u32 m_uFlag = 0;            // word 1, "Title": its low byte is logged
    const char* m_pText1 = nullptr; // word 1, "Activity": the first string
    const char* m_pText2 = nullptr; // word 2: the title's part number, the activity's second string
    const char* m_pText3 = nullptr; // word 3: the title's package version, the activity's third string
};

// What LogLeave logs: the exit reason (0 to 7) and, for an activity, a value.
struct LeaveData
{
    il::u32 m_uExitReason = 0;
    il::s32 m_iValue = 0;
};

// Arguments of LogDebug and LogError, which log nothing.
struct DebugData
{
};
struct ErrorData
{
};

class Logger : public Logger_pf
{
public:
    static Logger* sm_pInstance;
    // Creates the singleton when there is none.
    static void Create();
    // Deletes the singleton; nothing when there is none.
    static void Destroy();

    ~Logger() override = default;

    // Kinds: "Title", "Activity", "Game", "Area". Every kind is pushed; only the
    // title and activity starts are logged, and only with a child profile.
    void LogEnter(const std::string& kind, EnterData& data);
    // Pops the kind entered last (whatever kind is named) and logs the title's or
    // the activity's exit record.
    void LogLeave(const std::string& kind, LeaveData& data);
    void LogAnswer(il::u32 questionId, std::string question, std::string answer, bool correct);
    void LogHint(il::u32 questionId, std::string question);
    void LogLevelUp(il::u8 level, il::u8 sublevel);
    void LogLevelDown(il::u8 level, il::u8 sublevel);
    void LogLevelUp(il::u8 level, const std::string& sublevel);
    void LogLevelDown(il::u8 level, const std::string& sublevel);
    // Logs the low 16 bits of the id.
    void LogBadge(il::u32 achievementId);
    void LogTutorialStart(std::string tutorial);
    void LogCYOStart(std::string curriculumId, std::string level);
    void LogCYOExit(std::string curriculumId, std::string level);
    void LogPause() {}
    void LogResume() {}
    void LogPowerStatus(std::string) {}
    void LogDebug(DebugData) {}
    void LogError(ErrorData) {}

    // The kinds entered and not yet left, the first entered first.
    const std::list<std::string>& GetOpenKinds() const { return m_lOpenKinds; }

    // "level.sublevel", or the level alone for sublevel 0 (or the text "0").
    static std::string LevelText(il::u8 level, il::u8 sublevel);
    static std::string LevelText(il::u8 level, const std::string& sublevel);

private:
    Logger() = default;

    std::list<std::string> m_lOpenKinds;
};
} // namespace ilfw
