#include "game/shell/GameQuestionManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Settings.h"
#include "framework/ui/Logger.h"
#include "game/shell/DoneSceneSeqItem.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "game/shell/ShellShared.h"

#include <algorithm>

namespace game
{
namespace
{
// The save record's per-activity arrays (level, sublevel, round, answers): ids 12 to 19.
const il::u32 ACTIVITY_SLOTS = 8;
// The five activities, ids 12 to 16: the ones with rounds completed, question-list
// positions and a marker name ("Name=A1" to "Name=A5").
using shell::ACTIVITY_COUNT;
const il::u32 SKATING_ID = 16;
const il::u32 HINT_CATEGORY = 12;
const char* const HINT_CLICK = "h_KROM_HintButtonSfx_6";

GameSaveGame* SaveGameOrNull() { return GameSaveGame::s_pSaveGame; }
} // namespace

GameQuestionManager::GameQuestionManager() : m_bNoWaYet(true), m_bNoCaYet(true) {}

GameQuestionManager::~GameQuestionManager() { GetSequencer().Empty(); }

bool GameQuestionManager::SaveIndex(il::u32 slots, const char* field, int& index)
{
    const il::u32 id = GetActivityId();
    if (id < FIRST_ACTIVITY_ID || id - FIRST_ACTIVITY_ID >= slots)
    {
        il::AutomationPrintf("GameQuestionManager: activity %u has no %s in the save record; skipped\n",
                             static_cast<unsigned>(id), field);
        return false;
    }
    index = static_cast<int>(id - FIRST_ACTIVITY_ID);
    return SaveGameOrNull() != nullptr;
}

void GameQuestionManager::Setup()
{
    int i = 0;
    if (SaveIndex(ACTIVITY_SLOTS, "progress", i))
    {
        SetLevel(SaveGameOrNull()->GetData_ActivityLevel(i));
        SetSublevel(SaveGameOrNull()->GetData_ActivitySublevel(i));
        SetRoundCount(SaveGameOrNull()->GetData_ActivityRound(i));
        SetCaCount(SaveGameOrNull()->GetData_ActivityCa(i));
        SetWaCount(SaveGameOrNull()->GetData_ActivityWa(i));
    }
    // The developer's curriculum settings choose the start; each applies on its own
    // and neither is saved here.
    if (il::Settings::s_pSettings != nullptr)
    {
        const il::u32 level = il::Settings::s_pSettings->GetU32Value("Curriculum Level");
        const il::u32 sublevel = il::Settings::s_pSettings->GetU32Value("Curriculum Sublevel");
        if (level != 0)
            SetLevel(level);
        if (sublevel != 0)
            SetSublevel(sublevel);
    }
    ClampLevel();
    ilfw::QuestionManager::Setup();
    const il::u32 id = GetActivityId();
    if (id >= FIRST_ACTIVITY_ID && id - FIRST_ACTIVITY_ID < ACTIVITY_COUNT)
        il::AutomationPrintf("Name=A%u", static_cast<unsigned>(id - FIRST_ACTIVITY_ID + 1));
}

void GameQuestionManager::SetMaxLevel(il::u32 m)
{
    ilfw::QuestionManager::SetMaxLevel(m);
    m_bLevelsDeclared = true;
}

void GameQuestionManager::ClampLevel()
{
    if (!m_bLevelsDeclared)
        return;
    // A damaged save or a debug setting may name a level the activity does not have;
    // the activity's ranges decide, so that every level and sublevel has its row.
    const il::u32 level = std::min(std::max<il::u32>(GetLevel(), 1), std::max<il::u32>(GetMaxLevel(), 1));
    const il::u32 sublevel =
        std::min(std::max<il::u32>(GetSublevel(), 1), std::max<il::u32>(GetSublevelsPerLevel(level), 1));
    if (level == GetLevel() && sublevel == GetSublevel())
        return;
    il::AutomationPrintf("GameQuestionManager: level %u.%u out of range; playing %u.%u\n",
                         static_cast<unsigned>(GetLevel()), static_cast<unsigned>(GetSublevel()),
                         static_cast<unsigned>(level), static_cast<unsigned>(sublevel));
    SetLevel(level);
    SetSublevel(sublevel);
}

void GameQuestionManager::AskQuestion()
{
    ilfw::QuestionManager::AskQuestion();
    il::AutomationPrintf("Level=[%d],Sublevel=[%d]", static_cast<int>(GetLevel()), static_cast<int>(GetSublevel()));
}

void GameQuestionManager::FeedbackCa()
{
    SetFirstTry(IsFirstAnswer());
    ilfw::QuestionManager::FeedbackCa();
    il::AutomationPrintf("[Correct Answer]");
}

void GameQuestionManager::FeedbackWa()
{
    SetFirstTry(IsFirstAnswer());
    ilfw::QuestionManager::FeedbackWa();
    il::AutomationPrintf("[Wrong Answer]");
}

void GameQuestionManager::PlayHint()
{
    ilfw::QuestionManager::PlayHint();
    SeqStreamingSound(HINT_CLICK, false, HINT_CATEGORY);
}

void GameQuestionManager::Leaving()
{
    // The round's badges and level-up are seen whole over the activity; ended under
    // them, the change of screen would carry them off onto the next scene.
    GameSceneManager* scenes = GameSceneManager::Get();
    if (scenes != nullptr && scenes->GetRewardPopUp().HasNotices())
    {
        GetSequencer().AppendItem(scenes->GetRewardPopUp().MakeWaitForNotices(0));
        GetSequencer().AppendItem(new DoneSceneSeqItem(DoneSceneSeqItem::ITEM_ID, ilfw::ExitReason::eDone));
        return;
    }
    if (ilfw::SceneManager::sm_pInstance != nullptr)
        ilfw::SceneManager::sm_pInstance->DoneScene(ilfw::ExitReason::eDone);
}

void GameQuestionManager::IncrementCaCount(il::u32 n)
{
    m_bNoCaYet = false;
    ilfw::QuestionManager::IncrementCaCount(n);
}

void GameQuestionManager::IncrementWaCount(il::u32 n)
{
    m_bNoWaYet = false;
    ilfw::QuestionManager::IncrementWaCount(n);
}

void GameQuestionManager::AwardAchievement(il::u8 n)
{
    if (ilfw::Logger::sm_pInstance != nullptr)
        ilfw::Logger::sm_pInstance->LogBadge(n);
}

il::u32 GameQuestionManager::GetPercentToLevelUp() { return GetActivityId() == SKATING_ID ? 75 : 80; }

il::u32 GameQuestionManager::GetPercentToLevelDown() { return GetActivityId() == SKATING_ID ? 25 : 59; }

bool GameQuestionManager::PercentDue(bool up)
{
    if (GetRoundCount() < GetAssessmentPeriod())
        return false;
    const il::u32 answers = GetCaCount() + GetWaCount();
    // A period in which no answer counted as a first answer has no share to judge.
    if (answers == 0)
        return false;
    const il::u32 percent = static_cast<il::u8>(GetCaCount() * 100u / answers);
    return up ? percent >= GetPercentToLevelUp() : percent <= GetPercentToLevelDown();
}

void GameQuestionManager::ClearCounts()
{
    SetCaCount(0);
    SetWaCount(0);
    SetCaRun(0);
    SetWaRun(0);
}

bool GameQuestionManager::SublevelUp()
{
    const bool due = PercentDue(true);
    // Asked every time, exactly once: an activity may count on the call.
    if (!GetFastTrackUp() && !due)
        return false;
    ClearCounts();
    const il::u32 level = GetLevel();
    const il::u32 sublevel = GetSublevel();
    bool moved = true;
    if (sublevel < GetSublevelsPerLevel(level))
        SetSublevel(sublevel + 1);
    else if (level < GetMaxLevel())
    {
        SetSublevel(1);
        SetLevel(level + 1);
    }
    else
    {
        // The top: the level is held at the maximum, with nothing to show or log.
        SetLevel(GetMaxLevel());
        moved = false;
    }
    if (moved)
    {
        ShowLevelUp();
        if (ilfw::Logger::sm_pInstance != nullptr)
            ilfw::Logger::sm_pInstance->LogLevelUp(static_cast<il::u8>(GetLevel()), static_cast<il::u8>(GetSublevel()));
    }
    StoreLevel();
    return true;
}

bool GameQuestionManager::SublevelDown()
{
    const bool due = PercentDue(false);
    if (!GetFastTrackDown() && !due)
        return false;
    ClearCounts();
    const il::u32 level = GetLevel();
    const il::u32 sublevel = GetSublevel();
    bool moved = true;
    if (sublevel != 1)
        SetSublevel(sublevel - 1);
    else if (level != 1)
    {
        // To the last sublevel of the level below.
        SetLevel(level - 1);
        SetSublevel(GetSublevelsPerLevel(level - 1));
    }
    else
    {
        SetLevel(1);
        moved = false;
    }
    if (moved && ilfw::Logger::sm_pInstance != nullptr)
        ilfw::Logger::sm_pInstance->LogLevelDown(static_cast<il::u8>(GetLevel()), static_cast<il::u8>(GetSublevel()));
    StoreLevel();
    return true;
}

void GameQuestionManager::ShowLevelUp()
{
    GameSceneManager* scenes = GameSceneManager::Get();
    if (scenes != nullptr)
        scenes->ShowLevelUp();
}

void GameQuestionManager::StoreLevel()
{
    int i = 0;
    if (!SaveIndex(ACTIVITY_SLOTS, "level", i))
        return;
    SaveGameOrNull()->SetData_ActivityLevel(i, static_cast<il::u8>(GetLevel()));
    SaveGameOrNull()->SetData_ActivitySublevel(i, static_cast<il::u8>(GetSublevel()));
}

void GameQuestionManager::RoundComplete()
{
    const il::u32 level = GetLevel();
    const il::u32 sublevel = GetSublevel();
    ilfw::QuestionManager::RoundComplete();
    int i = 0;
    if ((GetLevel() != level || GetSublevel() != sublevel) && SaveIndex(ACTIVITY_COUNT, "question-list position", i))
        SaveGameOrNull()->SetData_ListPosition(i, LIST_RESHUFFLE);
    if (GetRoundCount() >= GetAssessmentPeriod())
    {
        // The period is complete and neither check acted: start a new one.
        ClearCounts();
        SetRoundCount(0);
    }
    if (SaveIndex(ACTIVITY_SLOTS, "round and answer counts", i))
    {
        SaveGameOrNull()->SetData_ActivityRound(i, static_cast<il::u16>(GetRoundCount()));
        SaveGameOrNull()->SetData_ActivityCa(i, static_cast<il::u16>(GetCaCount()));
        SaveGameOrNull()->SetData_ActivityWa(i, static_cast<il::u16>(GetWaCount()));
    }
    if (SaveIndex(ACTIVITY_COUNT, "rounds-completed counter", i))
        SaveGameOrNull()->SetData_RoundsCompleted(i, SaveGameOrNull()->GetData_RoundsCompleted(i) + 1);
}
} // namespace game
