#pragma once
// The skating activity's voice clips and sound names, in the order the activity's
// tables list them. The question manager and the scene keep their own copies; the
// figure and the skater take the tracing loop's name from here.
#include <string>

namespace game
{
struct A5Dialogue
{
    enum eLine
    {
        FirstBadStart,
        LiftedTooLong,
        AfterTracingError,
        AskFigure,
        IdleLines,
        IdleCrossing,
        IdleDigits,
        IdleShapes,
        IdleFreeSkate,
        IntroFirstVisit,
        IntroGreeting,
        IntroEveryVisit,
        FirstReaction1,
        FirstReaction2,
        FirstReaction3,
        SecondReaction1,
        SecondReaction2,
        SecondReaction3,
        FreeSkateStart,
        FreeSkateExplain1,
        FreeSkateExplain2,
        FreeSkateExplain3,
        FirstRose,
        Stopped,
        FirstTouchAway,
        SummaryOpening,
        SummaryOneRose,
        SummaryRoses,
        SummaryNewBest,
        SummaryNotBest,
        Count
    };

    std::string clips[Count] = {"QUNA0344", "QUNA0345", "QUNA0346", "QUNA0322",  "QUNA0353", "QUNA0354",
                                "QUNA0355", "QUNA0356", "QUNA0357", "QUQU0230",  "QUQU0001", "QUQU0230b",
                                "QUQU0252", "QUQU0253", "QUQU0254", "QUQU0255",  "QUQU0256", "QUQU0257",
                                "QUQU0259", "QUNA0347", "QUNA0348", "QUNA0351b", "QUQU0261", "QUQU0260",
                                "QUNA0352", "QUNA353b", "QUNA353c", "QUNA353d",  "QUNA353e", "QUNA353f"};

    const std::string& operator[](eLine line) const { return clips[line]; }
};

struct A5Sfx
{
    enum eSfx
    {
        WrongAnswer,
        CorrectAnswer,
        MenuSelect,
        DefaultClick,
        GentleError,
        IntroMusic,
        TracingLoop,
        ScreenWipe,
        Count
    };

    std::string names[Count] = {
        "h_KROM_WrongAnswerSfx_6", "h_KROM_CorrectAnswerSfx_6", "h_KROM_MenuSelectSfx_6", "h_KROM_DefaultClickSfx_6",
        "SFX_GentleError",         "MUS_Skating_Intro",         "SFX_TracingLoop",        "SFX_ScreenWipe"};

    const std::string& operator[](eSfx sfx) const { return names[sfx]; }
};
} // namespace game
