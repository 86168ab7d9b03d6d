#pragma once
// A figure on its own, with a small guide written at test time: its points lie on a
// line (or as each test lays them), the animation under every name the figure may
// pick. The owner only records what the figure reports, so each test sees the
// judgement itself; the tracing tests and the skater's tests share it.
#include "StandIn.h"
#include "StandInFiles.h"
#include "engine/core/Hash.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "framework/scenes/QuestionManager.h"
#include "game/activities/a5/A5Figure.h"
#include "game/activities/a5/A5FigureOwner.h"
#include "tests/support/TempFolder.h"
#include "tools/title/TitleArt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace a5test
{
struct GuidePoint
{
    int number; // N001 is 1
    int x, y;
};

// Records the reports; queued items stay on its time line.
class RecordingOwner : public ilfw::QuestionManager, public game::A5FigureOwner
{
public:
    void ShowStartSpot(il::Vector2 p) override
    {
        m_bSpotShown = true;
        m_spot = p;
    }
    void HideStartSpot() override { m_bSpotShown = false; }
    void BadStart(bool firstStart) override { m_reports.push_back(firstStart ? "BadStart(1)" : "BadStart(0)"); }
    void BadTrace() override { m_reports.push_back("BadTrace"); }
    void BadLiftOfStylus() override { m_reports.push_back("BadLift"); }
    void CompletedFigure(bool autoCompleted) override
    {
        m_reports.push_back(autoCompleted ? "Completed(1)" : "Completed(0)");
    }
    il::Vector2 GetHeroinePosition() override { return il::Vector2(10, 10); }
    ilfw::QuestionManager& GetTimeLine() override { return *this; }

    std::vector<std::string> m_reports;
    bool m_bSpotShown = false;
    il::Vector2 m_spot;
};

class FigureFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::UseFolderTree(m_folder.Path());
        m_folder.MakeFolder("Title/AnimData");
        il::PathRegistry::Destroy();
        il::PathRegistry::Create();
    }
    void TearDown() override
    {
        m_figure.reset();
        m_owner.GetSequencer().Empty();
        il::PathRegistry::Destroy();
    }

    // Writes the guide under every name of the figure and builds the figure.
    game::A5Figure& Make(game::A5Figures::eA5Figures figure, const std::vector<GuidePoint>& points)
    {
        std::vector<std::string> names;
        for (int variant = 0; variant < 4; ++variant)
            names.push_back(game::A5FigureVariantName(figure, variant));
        m_names.clear();
        for (const GuidePoint& point : points)
        {
            char name[16];
            std::snprintf(name, sizeof(name), "N%03d", point.number);
            m_names.push_back(name);
        }
        std::vector<placeholder::Point> guide;
        for (size_t i = 0; i < points.size(); ++i)
            guide.push_back({m_names[i].c_str(), static_cast<int16_t>(points[i].x), static_cast<int16_t>(points[i].y)});
        placeholder::Animation animation = {"", {{"Idle", 1, placeholder::BLUE, 8, 8, guide}}};
        for (const std::string& name : m_names)
            animation.sequences.push_back({name, 1, placeholder::GREEN, 8, 8, {}});
        for (const std::string& name : names)
        {
            animation.name = name;
            EXPECT_TRUE(placeholder::WriteAnimation(m_folder / "Title", animation));
        }
        // A fresh map: the old one keeps the guide it read under the same name.
        m_figure.reset();
        m_data.reset(new il::AnimDataMap());
        m_figure.reset(new game::A5Figure(&m_owner, m_data.get(), &m_engine, figure));
        return *m_figure;
    }

    // Five points 40 px apart on y = 100: N001 (40, 100) to N005 (200, 100).
    game::A5Figure& MakeLine(game::A5Figures::eA5Figures figure = game::A5Figures::Triangle)
    {
        std::vector<GuidePoint> points;
        for (int n = 1; n <= 5; ++n)
            points.push_back({n, 40 * n, 100});
        return Make(figure, points);
    }

    testsupport::TempFolder m_folder;
    std::unique_ptr<il::AnimDataMap> m_data;
    il::AnimationEngine m_engine;
    RecordingOwner m_owner;
    std::unique_ptr<game::A5Figure> m_figure;
    std::vector<std::string> m_names;
};

inline il::Vector2 At(double x, double y) { return il::Vector2(il::Fixed(x), il::Fixed(y)); }
} // namespace a5test
