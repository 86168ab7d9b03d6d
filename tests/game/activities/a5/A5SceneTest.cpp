// The skating activity in the whole game on the placeholder title: reached from the
// main menu through the picker and played to its end by a script that traces
// whatever figure is dealt; then the rink points, the kept figure order, the rewards,
// the free skate's touches and roses, and the summary over visits in a row.
#include "game/activities/a5/A5Scene.h"
#include "StandIn.h"
#include "StandInAudio.h"
#include "StandInDisplay.h"
#include "StandInFiles.h"
#include "StandInInput.h"
#include "StandInProfile.h"
#include "engine/core/GameHost.h"
#include "engine/core/RandomExhaustiveList.h"
#include "engine/core/Settings.h"
#include "engine/graphics/TileAnimation.h"
#include "game/activities/a5/A5Figure.h"
#include "game/activities/a5/A5QuestionManager.h"
#include "game/activities/a5/A5Quilla.h"
#include "game/activities/a5/A5Rose.h"
#include "game/menus/ActivityPicker.h"
#include "game/menus/MainMenu.h"
#include "game/module/GameApp.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "tests/game/shell/WholeGameFixture.h"
#include "tests/support/DrawingSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/TextureFileWriter.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
using game::A5Figures;
using game::A5FigureStates;
using game::A5QuestionManager;
using game::A5Scene;
using game::A5Stages;
using game::GameSceneManager;
using QM = ilfw::QuestionManager;

const int MAX_FRAMES = 3000;
using gametest::PICKER;
const int SLOT = A5QuestionManager::SAVE_SLOT;

class SkatingGame : public gametest::WholeGame
{
protected:
    // The game seeds its random numbers from the wall clock: a fixed one deals the same
    // figures and throws the same roses every run.
    void SetUp() override
    {
        standin::SetWallClock(1767600000);
        gametest::WholeGame::SetUp();
    }
    // Nothing here reads the screen (the canvas keeps its pixels itself).
    bool Draws() const override { return false; }
    int MaxFrames() const override { return MAX_FRAMES; }
    // Main menu (unless at the picker), activity button, picker, skating button.
    A5Scene* EnterSkating()
    {
        EnterActivity(5, A5Scene::SCENE_ID);
        return Skating();
    }
    static A5Scene* Skating() { return dynamic_cast<A5Scene*>(Scenes().GetScene()); }
    // The usage log's code of the last activity exit: 1 for exit reason 2, 3 for the
    // back button's 0.
    static std::string LastExitCode()
    {
        std::string code;
        for (const standin::LogRecord& record : standin::LogRecords())
            if (record.kind == "CActivityExit" && !record.fields.empty())
                code = record.fields.back();
        return code;
    }
    static A5QuestionManager* QMan() { return Skating() != nullptr ? Skating()->GetQMan() : nullptr; }

    // Frames until the pred holds; false when the scene went first or it never did.
    template <typename Pred>
    bool RunUntil(Pred pred, int frames = MAX_FRAMES)
    {
        for (int i = 0; i < frames; ++i)
        {
            if (QMan() == nullptr)
                return false;
            if (pred())
                return true;
            Frame();
        }
        return false;
    }
    void Touch(uint16_t state, il::Vector2 at)
    {
        m_stylus = at;
        standin::SendTouch(state, static_cast<int16_t>(static_cast<float>(at.x)),
                           static_cast<int16_t>(static_cast<float>(at.y)));
        standin::FlushEvents();
    }
    // Traces the current figure as a player does: down where the start spot shows, then
    // 8 px a frame toward its target until it is complete (or the scene moves on).
    void TraceFigure()
    {
        for (int frame = 0; frame < MAX_FRAMES && QMan() != nullptr; ++frame)
        {
            game::A5Figure* figure = QMan()->GetFigure();
            if (figure == nullptr || QMan()->GetStage() != A5Stages::FigureTracing ||
                figure->GetState() == A5FigureStates::Complete || figure->IsAutoCompleted())
                break;
            if (figure->GetState() == A5FigureStates::Waiting)
            {
                if (m_bDown)
                    Touch(0, m_stylus);
                Frame();
                const il::TileAnimation* spot = QMan()->GetStartSpot();
                ASSERT_TRUE(spot->IsVisible());
                Touch(100, il::Vector2(spot->GetPosition().x, spot->GetPosition().y));
                m_bDown = true;
            }
            else
            {
                const il::Vector2 to = QMan()->GetFigurePosition() - m_stylus;
                const il::Fixed length = to.magnitude();
                Touch(100, length <= il::Fixed(8) ? m_stylus + to : m_stylus + to.normalize() * il::Fixed(8));
            }
            Frame();
        }
        if (m_bDown)
            Touch(0, m_stylus);
        m_bDown = false;
    }
    // The clips started since the mark, by name.
    static std::vector<std::string> ClipsSince(size_t mark)
    {
        std::vector<std::string> clips;
        const std::vector<standin::AudioStart> starts = standin::AudioStarts();
        for (size_t i = mark; i < starts.size(); ++i)
            clips.push_back(std::filesystem::path(starts[i].path).stem().string());
        return clips;
    }
    // Also clears the log, for Attempted.
    static size_t Mark()
    {
        standin::ClearDebugLines();
        return standin::AudioStarts().size();
    }
    // The clip started since the mark, or was skipped at the sound manager's global
    // limit (how many clips still sound depends on where the random roses fell).
    static bool Attempted(size_t mark, const std::string& clip)
    {
        const std::vector<std::string> clips = ClipsSince(mark);
        return std::find(clips.begin(), clips.end(), clip) != clips.end() ||
               testsupport::LogContains("sound skipped [" + clip + "]");
    }
    static bool Contains(const std::vector<std::string>& clips, const std::vector<std::string>& wanted)
    {
        return std::search(clips.begin(), clips.end(), wanted.begin(), wanted.end()) != clips.end();
    }
    static long Count(const std::vector<std::string>& clips, const std::string& clip)
    {
        return std::count(clips.begin(), clips.end(), clip);
    }
    // The seed whose shuffle of the level's list deals that figure first.
    static il::u32 SeedDealingFirst(il::u32 level, il::u32 sublevel, A5Figures::eA5Figures wanted)
    {
        for (il::u32 seed = 1; seed < 5000; ++seed)
        {
            il::RandomExhaustiveList<A5Figures::eA5Figures> list;
            for (A5Figures::eA5Figures figure : game::A5FiguresForLevel(level, sublevel))
                list.Add(figure);
            il::GameHost::s_pGameHost->SetRandomSeed(seed);
            list.Reset();
            if (list.Deal() == wanted)
                return seed;
        }
        return 0;
    }

    il::Vector2 m_stylus;
    bool m_bDown = false;
};

// Level 1.1: the straight line three times, in whichever variant is dealt.
TEST_F(SkatingGame, AScriptTracesTheRoundThenFreeSkatesAndThePickerFollows)
{
    Save().SetData_ActivityLevel(SLOT, 1);
    Save().SetData_ActivitySublevel(SLOT, 1);
    A5Scene* scene = EnterSkating();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->HasRinkMask());
    std::vector<A5Figures::eA5Figures> traced;
    const game::A5Dialogue lines;
    const game::A5Sfx sounds;
    while (QMan() != nullptr && QMan()->GetStage() == A5Stages::FigureTracing && traced.size() < 3)
    {
        const size_t mark = Mark();
        if (traced.empty())
        {
            // The first figure is begun while its question is said, before the figure's
            // name: the touch that cuts the question starts the trace.
            ASSERT_TRUE(RunUntil(
                [&]
                {
                    return QMan()->GetFigure()->GetState() == A5FigureStates::Waiting &&
                           Count(ClipsSince(mark), lines[game::A5Dialogue::AskFigure]) == 1;
                }));
            ASSERT_EQ(0, Count(ClipsSince(mark), QMan()->FigureNarration(QMan()->GetCurrentQuestion().figure)));
        }
        else
        {
            ASSERT_TRUE(RunUntil(
                [] {
                    return QMan()->GetState() == QM::eWaitForAnswer &&
                           QMan()->GetFigure()->GetState() == A5FigureStates::Waiting;
                }));
        }
        // She waits on the figure's first point, which its guide leaves unnumbered.
        ASSERT_FALSE(QMan()->GetFigure()->GetPoints().empty());
        EXPECT_EQ(QMan()->GetFigure()->GetPoints().front(), scene->GetQuilla()->GetPosition2());
        traced.push_back(QMan()->GetCurrentQuestion().figure);
        TraceFigure();
        ASSERT_TRUE(RunUntil([&] { return QMan()->GetFiguresFinished() == traced.size(); }));
        // She skates the figure to the applause, whichever variant was dealt; no start
        // was dropped or judged a bad one.
        const std::vector<std::string> clips = ClipsSince(mark);
        EXPECT_TRUE(Attempted(mark, sounds[game::A5Sfx::CorrectAnswer]));
        EXPECT_EQ(0, Count(clips, sounds[game::A5Sfx::GentleError]));
        EXPECT_EQ(0, Count(clips, lines[game::A5Dialogue::FirstBadStart]));
        EXPECT_EQ(0, Count(clips, sounds[game::A5Sfx::DefaultClick]));
        // The touch cut the question it started in: the figure's name was never said.
        if (traced.size() == 1)
        {
            EXPECT_EQ(0, Count(clips, QMan()->FigureNarration(traced.front())));
        }
    }
    ASSERT_EQ(3u, traced.size());
    il::u32 bits = 0;
    for (A5Figures::eA5Figures figure : traced)
        bits |= 1u << figure;
    EXPECT_EQ(bits, Save().GetData_A5FiguresTraced());
    EXPECT_EQ(1u, Save().GetData_ListPosition(SLOT)); // a list of one, dealt thrice
    EXPECT_EQ(3u, QMan()->GetCaCount());

    // Free skate: skate toward each landed rose until the music ends, stopped after 10 s
    // as a shorter track would end (the whole track adds frames and shows nothing more).
    ASSERT_TRUE(RunUntil([] { return QMan()->GetStage() == A5Stages::FreeSkate; }));
    EXPECT_TRUE(QMan()->GetFreeSkateMusic().IsPlaying());
    game::A5Quilla* quilla = scene->GetQuilla();
    std::vector<il::Vector2> track;
    for (int frame = 0; frame < MAX_FRAMES && QMan() != nullptr && !QMan()->IsFreeSkateEnded(); ++frame)
    {
        if (frame == 100)
            QMan()->GetFreeSkateMusic().Stop();
        if (quilla->GetSkater()->GetState() == game::A5QuillaSkater::eGliding)
            track.push_back(quilla->GetPosition2());
        if (quilla->GetMode() != game::A5Quilla::eFreeSkating)
        {
            Frame();
            continue;
        }
        // Toward the last landed rose; while none has landed (their times are random),
        // back and forth across the rink, so that she skates every run.
        il::Vector2 goal(il::Fixed(frame / 60 % 2 == 0 ? 100 : 220), il::Fixed(136));
        for (il::u32 i = 0; i < game::A5RoseGenerator::ROSE_COUNT; ++i)
            if (QMan()->GetRoseGenerator().GetRose(i)->IsActive())
            {
                const il::Vector3 rose = QMan()->GetRoseGenerator().GetRose(i)->GetPosition();
                goal = il::Vector2(rose.x, rose.y);
            }
        if (!quilla->IsTracing())
            Touch(100, quilla->GetPosition2());
        else
        {
            const il::Vector2 to = goal - m_stylus;
            Touch(100, to.magnitude() <= il::Fixed(8) ? m_stylus + to : m_stylus + to.normalize() * il::Fixed(8));
        }
        Frame();
    }
    Touch(0, m_stylus);
    // The count the free skate ends with is the one the summary takes: roses still
    // landing after the music count until then.
    ASSERT_TRUE(RunUntil([] { return QMan()->AreRosesCounted(); }));
    const il::u16 roses = QMan()->GetRosesCollected();
    // The skate line is painted into the canvas under her track.
    ASSERT_GT(track.size(), 3u);
    const il::Vector2 mid = track[track.size() / 2];
    const il::Vector3 line = scene->GetCanvas()->GetPixelColor(static_cast<il::u16>(static_cast<float>(mid.x)),
                                                               static_cast<il::u16>(static_cast<float>(mid.y)));
    EXPECT_GT(line.x, line.z) << "no skate line at " << static_cast<float>(mid.x) << ", " << static_cast<float>(mid.y);

    ASSERT_TRUE(RunToScene(PICKER));
    EXPECT_EQ("1", LastExitCode());
    EXPECT_EQ(A5Scene::SCENE_ID, Scenes().GetLastLeft());
    EXPECT_EQ(1u, Save().GetData_RoundsCompleted(SLOT));
    EXPECT_EQ(roses, Save().GetData_A5BestFreeSkate());
    EXPECT_EQ(1, Save().GetData_A5Rotation());
    EXPECT_TRUE(Save().GetData_Badge(20));
}

struct RinkRow
{
    double x, y;
    double wantX, wantY;
};

TEST_F(SkatingGame, RinkPointsWalkTowardTheCentreUntilTheIce)
{
    std::unique_ptr<A5Scene> scene(new A5Scene(false));
    scene->Enter();
    ASSERT_TRUE(scene->HasRinkMask());
    // The placeholder rink's mask: ice for 28 <= x < 292 and 52 <= y < 228.
    ASSERT_EQ(28, placeholder::A5_SKATING_LEFT);
    ASSERT_EQ(52, placeholder::A5_SKATING_TOP);
    const RinkRow ROWS[] = {
        {100, 100, 100, 100}, {-20, 100, 28, 103.5}, {600, 100, 150, 100},
        {100, 600, 100, 150}, {160, 10, 160, 52},    {28, 52, 28, 52},
    };
    for (const RinkRow& row : ROWS)
        EXPECT_EQ(il::Vector2(il::Fixed(row.wantX), il::Fixed(row.wantY)),
                  scene->GetSkatingRinkPoint(il::Vector2(il::Fixed(row.x), il::Fixed(row.y))))
            << row.x << ", " << row.y;
    // 512 exactly is not pulled in: it walks back to the ice's right edge.
    const il::Vector2 edge = scene->GetSkatingRinkPoint(il::Vector2(512, 100));
    EXPECT_EQ(il::Fixed(placeholder::A5_SKATING_RIGHT - 1), edge.x);
}

TEST_F(SkatingGame, DamagedOrOddRinkMasksGiveSanePoints)
{
    std::unique_ptr<A5Scene> scene(new A5Scene(false));
    scene->Enter();
    // A mask whose first stored row alone is ice: that is the bottom screen row.
    formats::Bytes bottom(320 * 240, 0);
    std::fill(bottom.begin(), bottom.begin() + 320, 0xFF);
    const std::string bottomRow =
        m_folder.WriteFile("bottom.tex", formats::WriteTextureFile(4, 320, 240, bottom, false));
    scene->LoadRinkMask(bottomRow);
    ASSERT_TRUE(scene->HasRinkMask());
    EXPECT_EQ(il::Vector2(50, 239), scene->GetSkatingRinkPoint(il::Vector2(50, 239)));
    // No ice at the centre: the walk stops there.
    EXPECT_EQ(il::Vector2(160, 120), scene->GetSkatingRinkPoint(il::Vector2(20, 20)));
    EXPECT_EQ(il::Vector2(160, 120), scene->GetSkatingRinkPoint(il::Vector2(il::Fixed(150.5), il::Fixed(120.5))));

    formats::Bytes truncated = formats::WriteTextureFile(4, 320, 240, bottom, false);
    truncated.resize(1000);
    formats::Bytes wide(320 * 240 * 2, 0xFF);
    const formats::Bytes ice200(320 * 200, 0xFF);
    const struct
    {
        const char* situation;
        std::string path;
    } BAD[] = {
        {"missing", m_folder / "none.tex"},
        {"truncated", m_folder.WriteFile("short.tex", truncated)},
        {"unknown format", m_folder.WriteFile("odd.tex", formats::WriteTextureFile(7, 320, 120, wide, false))},
        {"4096 x 4096 header alone",
         m_folder.WriteFile("huge.tex", formats::WriteTextureFile(0, 4096, 4096, {}, false))},
        // 200 of its 240 rows: refused only once loaded.
        {"short stream", m_folder.WriteFile("thin.tex", formats::WriteTextureFile(4, 320, 240, ice200, true))},
    };
    for (const auto& bad : BAD)
    {
        standin::ClearDebugLines();
        scene->LoadRinkMask(bad.path);
        EXPECT_FALSE(scene->HasRinkMask()) << bad.situation;
        EXPECT_EQ(scene->GetRinkMask().GetPixels(), nullptr) << bad.situation;
        EXPECT_TRUE(testsupport::LogContains("A5Scene: rink mask")) << bad.situation;
        EXPECT_EQ(il::Vector2(-20, 700), scene->GetSkatingRinkPoint(il::Vector2(-20, 700))) << bad.situation;
    }
}

TEST_F(SkatingGame, FiguresAreDealtByLevelAndResumeAcrossVisits)
{
    // Level 1.4 deals the digit 1, the triangle and the square in a kept order.
    Save().SetData_ActivityLevel(SLOT, 1);
    Save().SetData_ActivitySublevel(SLOT, 4);
    Save().SetData_ListPosition(SLOT, 0);
    Save().SetData_ListSeed(SLOT, 4242);
    std::unique_ptr<A5Scene> scene(new A5Scene(false));
    scene->Enter();
    scene->Play();
    std::vector<A5Figures::eA5Figures> order = {scene->GetQMan()->GetCurrentQuestion().figure};
    for (int i = 0; i < 2; ++i)
        order.push_back(scene->GetQMan()->GetNextQuestion().figure);
    std::vector<A5Figures::eA5Figures> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ((std::vector<A5Figures::eA5Figures>{A5Figures::Digit1, A5Figures::Square, A5Figures::Triangle}), sorted);

    // Position 2 of the same seed: the third of that order, then a new shuffle.
    scene.reset();
    Save().SetData_ListPosition(SLOT, 2);
    Save().SetData_ListSeed(SLOT, 4242);
    scene.reset(new A5Scene(false));
    scene->Enter();
    scene->Play();
    EXPECT_EQ(order[2], scene->GetQMan()->GetCurrentQuestion().figure);
    EXPECT_EQ(3u, Save().GetData_ListPosition(SLOT));
    scene->GetQMan()->GetNextQuestion();
    EXPECT_EQ(1u, Save().GetData_ListPosition(SLOT));
    EXPECT_NE(4242u, Save().GetData_ListSeed(SLOT));

    const struct
    {
        const char* situation;
        il::u8 level, sublevel;
        il::u32 position;
        size_t listSize;
        bool logged;
    } ROWS[] = {
        {"level 1.1 deals the straight line", 1, 1, 0, 1, false},
        {"a level change reshuffles from the start", 2, 2, 999, 4, false},
        {"a sublevel beyond level 2's last deals its last list", 2, 9, 0, 6, false},
        {"a level beyond the last deals all figures", 9, 1, 0, 21, false},
        {"a damaged position starts a new order", 3, 1, 77, 21, true},
    };
    for (const auto& row : ROWS)
    {
        SCOPED_TRACE(row.situation);
        standin::ClearDebugLines();
        // The old scene stores its level on the way out.
        scene.reset();
        Save().SetData_ActivityLevel(SLOT, row.level);
        Save().SetData_ActivitySublevel(SLOT, row.sublevel);
        Save().SetData_ListPosition(SLOT, row.position);
        scene.reset(new A5Scene(false));
        scene->Enter();
        scene->Play();
        EXPECT_EQ(row.listSize, scene->GetQMan()->GetFigureList().GetCount());
        EXPECT_EQ(1u, Save().GetData_ListPosition(SLOT));
        EXPECT_EQ(row.logged, testsupport::LogContains("figure position 77 out of range"));
        if (row.listSize == 1)
        {
            EXPECT_EQ(A5Figures::Line, scene->GetQMan()->GetCurrentQuestion().figure);
        }
    }
}

TEST_F(SkatingGame, TheStarAndTheLastNewFigureAwardTheirBadgesOnce)
{
    Save().SetData_ActivityLevel(SLOT, 3);
    Save().SetData_ActivitySublevel(SLOT, 1);
    Save().SetData_A5FiguresTraced(0x1FFFFFu & ~(1u << A5Figures::Star));
    const il::u32 seed = SeedDealingFirst(3, 1, A5Figures::Star);
    ASSERT_NE(0u, seed);
    Save().SetData_ListPosition(SLOT, 0);
    Save().SetData_ListSeed(SLOT, seed);
    EnterSkating();
    ASSERT_EQ(A5Figures::Star, QMan()->GetCurrentQuestion().figure);
    ASSERT_TRUE(RunUntil(
        [] {
            return QMan()->GetState() == QM::eWaitForAnswer &&
                   QMan()->GetFigure()->GetState() == A5FigureStates::Waiting;
        }));
    // Four bad traces are retried; the fifth auto-completes the star.
    const size_t mark = Mark();
    for (int error = 0; error < 5; ++error)
    {
        QMan()->GetFigure()->SetState(A5FigureStates::Tracing);
        QMan()->BadTrace();
    }
    EXPECT_TRUE(QMan()->GetFigure()->IsAutoCompleted());
    ASSERT_TRUE(RunUntil([] { return QMan()->GetFiguresFinished() == 1; }));
    const std::vector<std::string> clips = ClipsSince(mark);
    EXPECT_EQ(4, Count(clips, "SFX_GentleError"));
    EXPECT_EQ(4, Count(clips, "QUNA0346"));
    EXPECT_TRUE(Save().GetData_Badge(21));
    EXPECT_TRUE(Save().GetData_Badge(22));
    EXPECT_EQ(0x1FFFFFu, Save().GetData_A5FiguresTraced());
}

// Two visits in a row straight into the free skate, then a third scene: the tracks
// rotate, and each summary says the count and whether it beat the best.
TEST_F(SkatingGame, FreeSkateSummaryAndTrackRotationOverVisits)
{
    Settings().SetBoolValue("Skip To Free Skate", true);
    Save().SetData_A5Rotation(0);
    Save().SetData_A5BestFreeSkate(0);
    const struct
    {
        std::vector<std::string> summary;
        const char* track;
    } VISITS[] = {
        {{"QUNA353b", "QUNA0358", "QUNA353c", "QUNA353e"}, "MUS_Quilla_SkateMini_01A"},
        {{"QUNA353b", "QUNA0358", "QUNA353c", "QUNA353f"}, "MUS_Quilla_SkateMini_02A"},
    };
    for (const auto& visit : VISITS)
    {
        SCOPED_TRACE(visit.track);
        const size_t start = Mark();
        ASSERT_NE(EnterSkating(), nullptr);
        const bool first = visit.track == VISITS[0].track;
        ASSERT_TRUE(RunUntil([] { return QMan()->GetStage() == A5Stages::FreeSkate; }));
        // No roses of the generator's own: the visit collects exactly one.
        QMan()->GetRoseGenerator().SetRoseGenerationPeriod(0);
        ASSERT_TRUE(RunUntil([] { return QMan()->GetSequencer().IsEmpty(); }));
        // Only the first visit since start-up has the intro music and lines, and its
        // explanation comes before the track.
        const std::vector<std::string> intro = ClipsSince(start);
        EXPECT_EQ(first, Contains(intro, {"MUS_Skating_Intro", "QUQU0230"}));
        EXPECT_EQ(first ? 1 : 0, Count(intro, "QUQU0001"));
        EXPECT_TRUE(Contains(intro, {"QUQU0230b"}));
        EXPECT_TRUE(Contains(intro, first ? std::vector<std::string>{"QUNA0347", visit.track}
                                          : std::vector<std::string>{visit.track, "QUNA0347", "QUNA0348"}));
        QMan()->RoseWasCollected(nullptr);
        // The music's end, sooner than the track's: the summary follows the closing track.
        QMan()->GetFreeSkateMusic().Stop();
        const size_t mark = Mark();
        ASSERT_TRUE(RunUntil([] { return QMan()->AreRosesCounted(); }));
        // A rose caught after the summary took the count changes it nowhere.
        QMan()->RoseWasCollected(nullptr);
        EXPECT_EQ(1, QMan()->GetRosesCollected());
        ASSERT_TRUE(RunToScene(PICKER));
        EXPECT_EQ("1", LastExitCode());
        EXPECT_TRUE(Contains(ClipsSince(mark), visit.summary));
        EXPECT_EQ(1, Save().GetData_A5BestFreeSkate());
    }
    // The third visit in a row takes the third track and starts the rotation again.
    EXPECT_EQ(2, Save().GetData_A5Rotation());
    std::unique_ptr<A5Scene> scene(new A5Scene(false));
    scene->Enter();
    EXPECT_EQ(2, scene->GetQMan()->GetMusicVariant());
    EXPECT_STREQ("MUS_Quilla_SkateMini_03A", A5QuestionManager::FreeSkateTrack(scene->GetQMan()->GetMusicVariant()));
    EXPECT_EQ(0, Save().GetData_A5Rotation());
    // The rose count clips run from 58 for one rose.
    EXPECT_EQ("QUNA0369", A5QuestionManager::RoseCountClip(12));
    EXPECT_EQ("QUNA0387", A5QuestionManager::RoseCountClip(30));
}

TEST_F(SkatingGame, RoseTablesFollowTheVariantAndCutoff)
{
    const struct
    {
        il::u8 variant;
        il::u16 cutoff, period;
        const char* closing;
    } ROWS[] = {
        {0, 2, 29, "MUS_Quilla_SkateMini_01B"}, {1, 2, 27, "MUS_Quilla_SkateMini_02B"},
        {2, 2, 26, "MUS_Quilla_SkateMini_03B"}, {2, 0, 28, "MUS_Quilla_SkateMini_03B"},
        {7, 0, 28, "MUS_Quilla_SkateMini_03B"},
    };
    for (const auto& row : ROWS)
    {
        Settings().SetU16Value("Rose Cutoff Time", row.cutoff);
        EXPECT_EQ(row.period, A5QuestionManager::RosePeriod(row.variant)) << int(row.variant);
        EXPECT_STREQ(row.closing, A5QuestionManager::ClosingTrack(row.variant));
    }
    // A damaged rotation byte plays the last track and writes a valid one back.
    standin::ClearDebugLines();
    Save().SetData_A5Rotation(7);
    std::unique_ptr<A5Scene> scene(new A5Scene(false));
    scene->Enter();
    EXPECT_EQ(2, Save().GetData_A5Rotation());
    EXPECT_TRUE(testsupport::LogContains("free-skate rotation 7 out of range"));
    EXPECT_EQ(il::u32(28000), scene->GetQMan()->GetRoseGenerator().GetPeriodMs());
}

// Whether a picture standing on its bottom middle at p (halfWidth either side of it,
// height above it) lies on the ice the rink shows, clear of its white border.
bool OnTheIce(il::Vector2 p, int halfWidth, int height)
{
    return p.x - il::Fixed(halfWidth) >= il::Fixed(placeholder::A5_RINK_LEFT) &&
           p.x + il::Fixed(halfWidth) <= il::Fixed(placeholder::A5_RINK_RIGHT) &&
           p.y - il::Fixed(height) >= il::Fixed(placeholder::A5_RINK_TOP) &&
           p.y < il::Fixed(placeholder::A5_RINK_BOTTOM - 1);
}

TEST_F(SkatingGame, FreeSkateTouchesRosesAndCollection)
{
    Settings().SetBoolValue("Skip To Free Skate", true);
    Settings().SetBoolValue("Free Skate Ends", false);
    A5Scene* scene = EnterSkating();
    // No roses of the generator's own: this test throws them.
    ASSERT_TRUE(RunUntil([] { return QMan()->GetStage() == A5Stages::FreeSkate; }));
    QMan()->GetRoseGenerator().SetRoseGenerationPeriod(0);
    ASSERT_TRUE(RunUntil(
        [] {
            return QMan()->GetSequencer().IsEmpty() &&
                   Skating()->GetQuilla()->GetMode() == game::A5Quilla::eFreeSkating;
        }));
    game::A5Quilla* quilla = scene->GetQuilla();
    const size_t start = Mark();
    // Far from her: the line once, then clicks; near her a path starts.
    size_t mark = Mark();
    const il::Vector2 far = quilla->GetPosition2() + il::Vector2(100, 0);
    for (int i = 0; i < 2; ++i)
    {
        Touch(100, far);
        Frame();
        Touch(0, far);
        Frame();
        Frame();
    }
    std::vector<std::string> clips = ClipsSince(mark);
    EXPECT_EQ(1, Count(clips, "QUNA0352"));
    EXPECT_EQ(1, Count(clips, "h_KROM_DefaultClickSfx_6"));
    Touch(100, quilla->GetPosition2() + il::Vector2(30, 0));
    Frame();
    EXPECT_TRUE(quilla->IsTracing());
    // Led off the ice into the bottom right corner, she skates to its edge and stops
    // there, her skates on the ice.
    for (int i = 0; i < 3; ++i)
    {
        Touch(100, il::Vector2(318, 238));
        Frame();
    }
    Touch(0, m_stylus);
    Frame();

    // Roses land on the ice, outside her quarter of the screen. A rose still in its
    // throw is not active: a second spawn throws it again and counts it twice.
    game::A5RoseGenerator& generator = QMan()->GetRoseGenerator();
    ASSERT_TRUE(RunUntil([&] { return quilla->GetSkater()->GetState() == game::A5QuillaSkater::eAtRest; }));
    const il::Vector2 stopped = quilla->GetPosition2();
    EXPECT_GT(stopped.x, il::Fixed(240));
    EXPECT_GT(stopped.y, il::Fixed(180));
    EXPECT_TRUE(OnTheIce(stopped, 12, 0)) << static_cast<float>(stopped.x) << ", " << static_cast<float>(stopped.y);
    quilla->SetPosition(il::Vector2(200, 130));
    const il::u16 before = generator.GetActiveCount();
    generator.SpawnRose();
    generator.SpawnRose();
    EXPECT_EQ(before + 2, generator.GetActiveCount());
    const auto landed = [&]
    {
        for (il::u32 i = 0; i < game::A5RoseGenerator::ROSE_COUNT; ++i)
            if (generator.GetRose(i)->GetTileAnimation()->IsVisible() && !generator.GetRose(i)->IsActive())
                return false;
        return true;
    };
    for (int throwN = 0; throwN < 3; ++throwN)
    {
        ASSERT_TRUE(RunUntil(landed, 50));
        generator.SpawnRose();
    }
    ASSERT_TRUE(RunUntil(landed, 50));
    int visible = 0;
    for (il::u32 i = 0; i < game::A5RoseGenerator::ROSE_COUNT; ++i)
    {
        if (!generator.GetRose(i)->IsActive())
            continue;
        ++visible;
        const il::Vector3 at = generator.GetRose(i)->GetPosition();
        EXPECT_FALSE(at.x >= il::Fixed(160) && at.y >= il::Fixed(120))
            << i << ": " << static_cast<float>(at.x) << ", " << static_cast<float>(at.y);
        EXPECT_TRUE(OnTheIce(il::Vector2(at.x, at.y), 6, 12))
            << i << ": " << static_cast<float>(at.x) << ", " << static_cast<float>(at.y);
    }
    EXPECT_GE(visible, 3);
    // A landed rose under her is collected, with applause.
    game::A5Rose* rose = generator.GetRose(game::A5RoseGenerator::ROSE_COUNT - 1);
    ASSERT_TRUE(rose->IsActive());
    // The others out of her way: hidden roses are never collected.
    for (il::u32 i = 0; i + 1 < game::A5RoseGenerator::ROSE_COUNT; ++i)
        generator.GetRose(i)->Deactivate();
    const il::u16 out = generator.GetActiveCount();
    const il::u16 collected = QMan()->GetRosesCollected();
    mark = Mark();
    const il::Vector3 at = rose->GetPosition();
    quilla->SetPosition(il::Vector2(at.x, at.y));
    Frame();
    Frame();
    EXPECT_FALSE(rose->IsActive());
    EXPECT_EQ(collected + 1, QMan()->GetRosesCollected());
    EXPECT_EQ(out - 1, generator.GetActiveCount());
    EXPECT_TRUE(Attempted(mark, "SFX_BriefApplause"));
    // Her line for the round's first rose comes once, whichever rose that was (a rose
    // may have landed under her before: its line may still be queued).
    EXPECT_GE(QMan()->GetRosesCollected(), 1);
    RunUntil([] { return QMan()->GetSequencer().IsEmpty(); }, 50);
    EXPECT_EQ(1, Count(ClipsSince(start), "QUQU0261"));
}
} // namespace

namespace
{
// The same game drawn, for the tests that look at the screen.
class SkatingOnScreen : public SkatingGame
{
protected:
    bool Draws() const override { return true; }
    void SetUp() override
    {
        SkatingGame::SetUp();
        standin::KeepSwappedScreen(true);
    }
    void TearDown() override
    {
        standin::KeepSwappedScreen(false);
        SkatingGame::TearDown();
    }
    static const il::u32 WHITE = 0xFFFFFFFFu;
    // The share of the rink's pixels that show bare ice on the last frame drawn.
    static double IceShown()
    {
        const std::vector<il::u32> screen = standin::SwappedScreen();
        int ice = 0, all = 0;
        for (int y = placeholder::A5_RINK_TOP + 8; y < placeholder::A5_RINK_BOTTOM - 8; ++y)
            for (int x = placeholder::A5_RINK_LEFT + 8; x < placeholder::A5_RINK_RIGHT - 8; ++x, ++all)
                ice += testsupport::NearlyEqual(screen.at(static_cast<size_t>(y * 320 + x)), placeholder::A5_ICE_RGBA);
        return static_cast<double>(ice) / all;
    }
};

// After a figure is traced the wipe closes over the rink while the next figure is set
// up, then opens on it: the next figure is there to be traced, not a covered screen.
TEST_F(SkatingOnScreen, TheWipeCoversTheChangeOfFigureAndUncoversTheNextOne)
{
    Save().SetData_ActivityLevel(SLOT, 1);
    Save().SetData_ActivitySublevel(SLOT, 1);
    ASSERT_NE(EnterSkating(), nullptr);
    const auto waiting = []
    { return QMan()->GetState() == QM::eWaitForAnswer && QMan()->GetFigure()->GetState() == A5FigureStates::Waiting; };
    ASSERT_TRUE(RunUntil(waiting));
    EXPECT_GT(IceShown(), 0.8);
    TraceFigure();
    const il::TileAnimation* wipe = QMan()->GetWipe();
    ASSERT_TRUE(RunUntil([&] { return wipe->IsVisible() && wipe->IsAnimEnded(); }));
    EXPECT_LT(IceShown(), 0.02) << "the wipe's close leaves the rink showing";
    ASSERT_TRUE(RunUntil([&] { return QMan()->GetFiguresFinished() == 1 && waiting(); }));
    Frame();
    EXPECT_TRUE(wipe->IsVisible());
    EXPECT_GT(IceShown(), 0.8) << "the next figure is covered";
    // Its guide points show, numbered in white discs.
    const std::vector<il::u32> screen = standin::SwappedScreen();
    const std::vector<il::Vector2> points = QMan()->GetFigure()->GetPoints();
    for (size_t i = 2; i < points.size(); ++i)
    {
        const int px = static_cast<int>(points[i].x), py = static_cast<int>(points[i].y);
        bool disc = false;
        for (int y = py - 4; y <= py + 4; ++y)
            for (int x = px - 4; x <= px + 4; ++x)
                disc = disc || testsupport::NearlyEqual(WHITE, screen.at(static_cast<size_t>(y * 320 + x)));
        EXPECT_TRUE(disc) << "no guide point " << i + 1 << " at " << px << ", " << py;
    }
}

// The debug restart rebuilds the heroine and the question manager while the old
// manager's queue still holds her lines and moves.
TEST_F(SkatingGame, DebugRestartRebuildsTheRoundMidIntroduction)
{
    Settings().SetBoolValue("Can Skip To Next Content", true);
    A5Scene* scene = EnterSkating();
    ASSERT_TRUE(RunUntil([] { return QMan()->GetState() == QM::eIntroduction; }));
    Frame();
    ASSERT_FALSE(QMan()->GetSequencer().IsEmpty());
    scene->PressedA();
    EXPECT_EQ(il::u32(QM::eSetup), QMan()->GetState()); // the introduction is queued
    EXPECT_EQ(A5Stages::FigureTracing, QMan()->GetStage());
    ASSERT_TRUE(RunUntil([] { return QMan()->GetState() == QM::eWaitForAnswer; }));
}
} // namespace
