#pragma once
// The device half of the usage logger: one operation per usage-log record of the
// platform, each building the record, appending it to the platform's log file and
// dropping it. The portable half (Logger) decides what to log.
#include "engine/core/Types.h"

namespace ilfw
{
class Logger_pf
{
public:
    virtual ~Logger_pf() = default;

protected:
    Logger_pf() = default;

    // Whether a child's profile is active, so that start records are wanted.
    static bool IsProfileSet();
    static void AppendTitleStart(il::u32 productId, const char* partNumber, const char* packageVersion, il::u8 flag);
    static void AppendTitleExit(il::u8 exitCode);
    static void AppendActivityStart(const char* first, const char* second, const char* third);
    static void AppendActivityExit(il::s32 value, il::u8 exitCode);
    static void AppendAnswer(bool correct, il::u32 questionId, const char* question, const char* answer);
    static void AppendHintRequest(il::u32 questionId, const char* question);
    static void AppendLevelChange(bool up, const char* levelText);
    static void AppendTutorialStart(const char* tutorial);
    static void AppendCyo(bool start, const char* curriculumId, const char* level);
    static void AppendAchievementEarned(il::u16 achievementId);
};
} // namespace ilfw
