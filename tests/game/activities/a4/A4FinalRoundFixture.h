#pragma once
// The cooking activity in the whole game on the shared placeholder title, for the
// stages after counting: the way into the kitchen (at a level, with the debug chooser's
// recipe or none yet), a script that plays whatever stage runs (taps the tray until
// counted, taps the cut line, taps the answers left to right until the right one,
// taps an extra), a stage driven by hand outside the round, and the clips heard.
#include "StandInAudio.h"
#include "StandInInput.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "game/activities/a4/A4Chop.h"
#include "game/activities/a4/A4Count.h"
#include "game/activities/a4/A4CountPlacements.h"
#include "game/activities/a4/A4Final.h"
#include "game/activities/a4/A4Measure.h"
#include "game/activities/a4/A4QuestionManager.h"
#include "game/activities/a4/A4Scene.h"
#include "tests/game/shell/WholeGameFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace a4test
{
const int COOKING = 3;
const int PICKER_BUTTON = 4;
// More taps than any round's script needs: a script that stops getting anywhere fails.
const int MAX_TAPS = 80;

class CookingStages : public gametest::WholeGame
{
protected:
    bool Draws() const override { return false; }
    int MaxFrames() const override { return 1500; }

    void SetUp() override
    {
        gametest::WholeGame::SetUp();
        // The once-per-run lines only where a test asks for them.
        game::A4Count::m_bFirstPlayThisPoweron = false;
        game::A4Chop::s_bFirstTimeChopping = false;
    }

    static game::A4Scene* Cooking() { return dynamic_cast<game::A4Scene*>(Scenes().GetScene()); }
    static game::A4QuestionManager* Round() { return Cooking() != nullptr ? Cooking()->GetQuestionManager() : nullptr; }
    template <typename T>
    static T* StageAs()
    {
        return Round() != nullptr ? dynamic_cast<T*>(Round()->GetStage()) : nullptr;
    }

    static void Level(il::u8 level, il::u8 sublevel)
    {
        Save().SetData_ActivityLevel(COOKING, level);
        Save().SetData_ActivitySublevel(COOKING, sublevel);
    }

    // Into the kitchen; with a recipe the debug chooser picks it and starts the round,
    // without one the round waits unstarted (for stages driven by hand).
    bool EnterCooking(game::Recipes::eRecipe recipe)
    {
        Settings().SetBoolValue("Choose Recipe", true);
        const bool in = EnterActivity(PICKER_BUTTON, game::A4Scene::SCENE_ID) && Cooking() != nullptr;
        if (in && recipe != game::Recipes::eAny)
        {
            while (Cooking()->GetChosenRecipe() != recipe)
                Cooking()->PressedDpad(false, true, false, false);
            Cooking()->PressedA();
        }
        Settings().SetBoolValue("Choose Recipe", false);
        return in;
    }

    void Tap(il::Vector2 point)
    {
        const int16_t x = static_cast<int16_t>(point.x.ToInt()), y = static_cast<int16_t>(point.y.ToInt());
        standin::TouchDown(x, y);
        standin::FlushEvents();
        Frame();
        standin::TouchUp(x, y);
        standin::FlushEvents();
        Frame();
    }
    static il::Vector2 At(placeholder::ScreenPoint point) { return il::Vector2(point.x, point.y); }
    static il::Vector2 Where(il::TileAnimation* animation)
    {
        return il::Vector2(animation->GetPosition().x, animation->GetPosition().y);
    }

    // Frames until the running stage takes taps with nothing queued anywhere; false
    // once the round has no stage to wait for.
    bool Ready()
    {
        for (int i = 0; i < MaxFrames(); ++i)
        {
            game::A4QuestionManager* round = Round();
            if (round == nullptr || round->GetStageIndex() >= game::A4QuestionManager::STAGE_COUNT)
                return false;
            game::A4Question* stage = round->GetStage();
            if (stage != nullptr && round->GetState() == game::A4QuestionManager::eWaitForAnswer &&
                !stage->IsInputLocked() && stage->SeqIsEmpty() && round->GetSequencer().IsEmpty())
                return true;
            Frame();
        }
        ADD_FAILURE() << "the stage never waited";
        return false;
    }

    // One scripted tap on whatever stage waits; the final stage takes its extra at place.
    void PlayStage(il::u16 place = 0)
    {
        if (game::A4Count* count = StageAs<game::A4Count>())
            return CountStep(*count);
        if (game::A4Chop* chop = StageAs<game::A4Chop>())
            return Tap(Where(chop->GetCutLine()));
        if (game::A4Measure* measure = StageAs<game::A4Measure>())
            return Tap(Where(LeftmostAnswer(*measure)));
        if (game::A4Final* final = StageAs<game::A4Final>())
            return Tap(Where(final->GetPicture(place)));
    }

    // Plays stages until the stage of that index waits for a tap.
    bool PlayTo(il::u32 index)
    {
        for (int tap = 0; tap < MAX_TAPS && Ready(); ++tap)
        {
            if (Round()->GetStageIndex() == index)
                return true;
            PlayStage();
        }
        return false;
    }

    static il::TileAnimation* LeftmostAnswer(const game::A4Measure& stage)
    {
        il::TileAnimation* leftmost = nullptr;
        for (il::u16 slot = 0; slot < game::A4Measure::SLOTS; ++slot)
        {
            il::TileAnimation* answer = stage.GetAnswer(slot);
            if (answer != nullptr && (leftmost == nullptr || answer->GetPosition().x < leftmost->GetPosition().x))
                leftmost = answer;
        }
        return leftmost;
    }

    // A stage built and set up by hand in the unstarted round (entered without a
    // recipe): the test feeds it frames, since the round does not run it.
    template <typename T>
    T* MakeStage(game::A4Recipe& recipe)
    {
        T* stage = new T(Round(), *Cooking()->GetContextPool(), Cooking()->GetBackground(), &recipe);
        stage->Setup(false);
        return stage;
    }
    void Drive(game::A4Question& stage)
    {
        Frame();
        stage.Update(100);
    }
    // Frames until the hand-driven stage takes taps with nothing queued, or is over.
    bool DriveUntilReady(game::A4Question& stage)
    {
        for (int i = 0; i < MaxFrames() && !stage.IsQuestionOver(); ++i)
        {
            if (!stage.IsInputLocked() && stage.SeqIsEmpty())
                return true;
            Drive(stage);
        }
        return false;
    }
    void DriveUntilOver(game::A4Question& stage)
    {
        for (int i = 0; i < MaxFrames() && !stage.IsQuestionOver(); ++i)
            Drive(stage);
        EXPECT_TRUE(stage.IsQuestionOver());
    }

    static bool Shows(il::TileAnimation* animation, const std::string& sequence)
    {
        return animation->GetCurrentSequenceIndex() ==
               animation->GetTileAnimData()->GetSequenceIndexByName(il::HashString(sequence));
    }
    static size_t Mark() { return standin::AudioStarts().size(); }
    static std::vector<std::string> ClipsSince(size_t mark)
    {
        std::vector<std::string> clips;
        const std::vector<standin::AudioStart> starts = standin::AudioStarts();
        for (size_t i = mark; i < starts.size(); ++i)
            clips.push_back(std::filesystem::path(starts[i].path).stem().string());
        return clips;
    }
    // The clips wanted, in this order, among those heard since the mark.
    static bool HeardInOrder(size_t mark, const std::vector<std::string>& wanted)
    {
        const std::vector<std::string> clips = ClipsSince(mark);
        auto at = clips.begin();
        for (const std::string& clip : wanted)
        {
            at = std::find(at, clips.end(), clip);
            if (at == clips.end())
                return false;
            ++at;
        }
        return true;
    }
    static long Count(size_t mark, const std::string& clip)
    {
        const std::vector<std::string> clips = ClipsSince(mark);
        return std::count(clips.begin(), clips.end(), clip);
    }

private:
    void CountStep(game::A4Count& stage)
    {
        const game::A4CountQuestionData& question = stage.GetQuestionData();
        const il::u16 ingredients = question.m_bTwoIngredients ? 2 : 1;
        for (il::u16 i = 0; i < ingredients; ++i)
            if (stage.GetPlacementsObject()->GetNumberPlaced(stage.GetIngredient(static_cast<il::u8>(i))) <
                question.m_uTargets[i])
                return Tap(At(placeholder::A4SlotPoint(ingredients, i)));
        Tap(At(placeholder::A4DonePoint()));
    }
};
} // namespace a4test
