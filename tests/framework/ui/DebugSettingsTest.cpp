#include "engine/core/Settings.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/WindowManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/DebugSettingsScene.h"

#include "tests/engine/graphics/AssetFolders.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/support/DrawingSupport.h"
#include "tools/formats/FontWriter.h"

#include "Kesto/ButtonMPI.h"
#include "StandInDisplay.h"
#include "StandInInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using il::Fixed;
using il::s32;
using il::u32;
using namespace Vantrel::Kesto;

const unsigned ROW_HEIGHT = 20; // rows per page: (240 - 20) / 20 = 11
const u32 RGBA_GREEN = 0x00FF00FF;
const u32 RGBA_WHITE = 0xFFFFFFFF;
const u32 RGBA_BLACK = 0x000000FF;

// Names are kept by pointer: static storage.
const char* const ROW_NAMES[13] = {"Row 0", "Row 1", "Row 2", "Row 3",  "Row 4",  "Row 5", "Row 6",
                                   "Row 7", "Row 8", "Row 9", "Row 10", "Row 11", "Row 12"};

// Counts the change notifications it receives.
struct NotifierLog
{
    std::vector<std::string> names;
    static void Callback(void* target, const char* name) { static_cast<NotifierLog*>(target)->names.push_back(name); }
};

// Ends scenes without fades: the fade items belong to the screen transition.
class NoFadeManager : public ilfw::SceneManager
{
public:
    void QueueFadeOutEffect(ilfw::ExitReason::eExitReason) override {}
    void QueueFadeInEffect() override {}
};

class DebugSettingsTest : public graphicstest::GraphicsTest
{
protected:
    void SetUp() override
    {
        graphicstest::GraphicsTest::SetUp();
        std::string codes;
        for (char c = ' '; c <= '~'; ++c)
            codes += c;
        const formats::FontSource font = formats::MakeBlockFont(codes, 4, ROW_HEIGHT);
        m_assets.Write("Fonts/" + formats::FontStem("Debug", 9) + ".fdata", formats::WriteFontData(font));
        m_assets.Write("Fonts/" + formats::FontStem("Debug", 9) + ".ftex", formats::WriteFontTexture(font));
        il::Input::Create(1);
        il::WindowManager::Create();
        il::FontManager::Create();
        il::Settings::Create();
        RegisterSettings();
        ilfw::SceneManager::sm_pInstance = &m_manager;
        // Opened the way a change opens it: the view through the window manager.
        m_manager.SetSceneData(m_manager.GetSceneDataFromTable(3));
        ASSERT_TRUE(m_manager.CreateCurrScene());
        m_pScene = static_cast<ilfw::DebugSettingsScene*>(m_manager.GetScene());
        m_manager.Update(0);
    }

    void TearDown() override
    {
        m_manager.SetSceneData(ilfw::SceneData());
        m_manager.GetSequencer().Empty();
        m_manager.DestroyScene();
        ilfw::SceneManager::sm_pInstance = nullptr;
        il::Settings::Destroy();
        il::FontManager::Destroy();
        il::WindowManager::Destroy();
        il::Input::Destroy();
        il::GLTexture::UnBind();
        graphicstest::GraphicsTest::TearDown();
    }

    void RegisterSettings()
    {
        il::Settings& settings = *il::Settings::s_pSettings;
        m_notifier = {&m_changes, &NotifierLog::Callback, 0};
        // Registered out of name order: listed in name order.
        for (const char* name : ROW_NAMES)
            settings.RegisterU32(name, 5, 0, 10, 1, "2.Debug", nullptr);
        settings.RegisterBool("Award All Badges", false, "1.Global", &m_notifier);
        settings.RegisterU16("Volume", 1000, 0, 1000, 50, "1.Global", &m_notifier);
        settings.RegisterS32("Offset", -1, -1, 14, 1, "1.Global", &m_notifier);
        settings.RegisterReal("Speed", Fixed(2), Fixed(), Fixed(4), Fixed::FromRaw(0x8000), "3.Surfing", nullptr);
    }

    // One frame: the buttons down this frame (and a new touch, if any), the input step,
    // then the scene's update.
    void Frame(u32 buttons, u32 ms = 16)
    {
        standin::SetButtons(buttons);
        il::Input::s_pInput->Update(ms);
        il::WindowManager::sm_pInstance->HandleInput();
        m_manager.Update(ms);
    }
    // A press and its release.
    void Tap(u32 button)
    {
        Frame(button);
        Frame(0);
    }
    void Touch(int16_t x, int16_t y)
    {
        standin::TouchDown(x, y);
        Frame(0);
        standin::TouchUp(x, y);
        Frame(0);
    }

    ilfw::DebugSettingsOverlay& Overlay() { return m_pScene->GetOverlay(); }
    il::Setting& Named(const char* name) { return *il::Settings::s_pSettings->Find(name); }
    // The listing's runs as (y, colour is white, width) of each row.
    std::vector<il::TextBlock> Runs() const
    {
        const std::list<il::TextBlock>& runs = m_pScene->GetOverlay().GetTextSurface().GetRuns();
        return std::vector<il::TextBlock>(runs.begin(), runs.end());
    }
    static Fixed Width(const std::string& text) { return FindFont()->MeasureText(text).x; }
    static il::Font* FindFont()
    {
        il::Font* font = il::FontManager::sm_pInstance->GetFont("Debug", 9);
        il::FontManager::sm_pInstance->ReleaseFont(font);
        return font;
    }
    // Opens the category at the row by moving there from the top and pressing right.
    void OpenCategory(u32 row)
    {
        for (u32 i = 0; i < row; ++i)
            Tap(kButtonDown);
        Tap(kButtonRight);
    }
    // The row of a setting of the first category.
    void MoveTo(u32 row)
    {
        while (Overlay().GetCursor() > row)
            Tap(kButtonUp);
        while (Overlay().GetCursor() < row)
            Tap(kButtonDown);
    }

    graphicstest::AssetFolders m_assets;
    NoFadeManager m_manager;
    ilfw::DebugSettingsScene* m_pScene = nullptr;
    NotifierLog m_changes;
    il::SettingChangedNotifier m_notifier{};
};

TEST_F(DebugSettingsTest, OpensOnTheCategoryListInNameOrder)
{
    EXPECT_EQ(Overlay().GetWindowState(), u32(il::Window::STATE_OPEN));
    EXPECT_EQ(Overlay().GetCategory(), "Root");
    EXPECT_EQ(Overlay().GetRowCount(), 3u);
    EXPECT_EQ(Overlay().GetRowsPerPage(), 11u);
    EXPECT_EQ(Overlay().GetTypeInfo()->id, il::HashString("DebugSettingsOverlay"));
    EXPECT_EQ(m_pScene->GetTypeInfo()->parent, &il::Scene::typeInfo);
    const char* names[] = {"1.Global -->", "2.Debug -->", "3.Surfing -->"};
    const std::vector<il::TextBlock> runs = Runs();
    ASSERT_EQ(runs.size(), 3u);
    for (u32 row = 0; row < 3; ++row)
    {
        EXPECT_EQ(runs[row].x, Fixed(10));
        EXPECT_EQ(runs[row].y, Fixed(s32(row * ROW_HEIGHT)));
        EXPECT_EQ(runs[row].width, Width(names[row])) << names[row];
        EXPECT_EQ(runs[row].properties.colour.x, Fixed(row == 0 ? 1 : 0)) << "only the cursor's row is white";
    }
}

TEST_F(DebugSettingsTest, DrawsItsRowsOnBlack)
{
    Tap(kButtonDown);
    testsupport::BeginPixelDrawing(0x10000, 0, 0); // red underneath
    m_pScene->GetView(0)->Draw();
    EXPECT_EQ(standin::ScreenPixel(300, 230), RGBA_BLACK);
    EXPECT_EQ(standin::ScreenPixel(11, 5), RGBA_GREEN);  // "1.Global"
    EXPECT_EQ(standin::ScreenPixel(11, 25), RGBA_WHITE); // "2.Debug", under the cursor
    EXPECT_EQ(standin::ScreenPixel(8, 25), RGBA_BLACK);  // left of x 10
    EXPECT_EQ(standin::ScreenPixel(11, 45), RGBA_GREEN); // "3.Surfing"
    EXPECT_EQ(standin::ScreenPixel(11, 65), RGBA_BLACK); // no fourth row
}

TEST_F(DebugSettingsTest, AHeldDirectionRepeatsOnlyAfterMoreThan120Ms)
{
    OpenCategory(1); // "2.Debug": 13 rows
    // Held down in frames of 40 ms: moves on the press, then at 160 ms since the last
    // move (120 ms is not more than 120).
    const int expected[] = {1, 1, 1, 1, 2, 2, 2, 2, 3};
    for (int i = 0; i < 9; ++i)
    {
        Frame(kButtonDown, 40);
        EXPECT_EQ(Overlay().GetCursor(), u32(expected[i])) << "frame " << i;
    }
    Frame(0);
    // Stops at the last row and at the first, without wrapping.
    for (int i = 0; i < 15; ++i)
        Tap(kButtonDown);
    EXPECT_EQ(Overlay().GetCursor(), 12u);
    for (int i = 0; i < 15; ++i)
        Tap(kButtonUp);
    EXPECT_EQ(Overlay().GetCursor(), 0u);
}

TEST_F(DebugSettingsTest, ScrollsACategoryLongerThanAPage)
{
    OpenCategory(1);
    MoveTo(12);
    EXPECT_EQ(Overlay().GetFirstVisibleRow(), 2u);
    std::vector<il::TextBlock> runs = Runs();
    ASSERT_EQ(runs.size(), 11u); // rows 2 to 12, the first at the top
    EXPECT_EQ(runs.front().y, Fixed());
    EXPECT_EQ(runs.front().width, Width("Row 2   [ 5 ]"));
    EXPECT_EQ(runs.back().properties.colour.x, Fixed(1));
    MoveTo(1);
    EXPECT_EQ(Overlay().GetFirstVisibleRow(), 1u);
    // Back to the list: the cursor on the first category, not on the one just left.
    Tap(kButtonB);
    EXPECT_EQ(Overlay().GetCategory(), "Root");
    EXPECT_EQ(Overlay().GetCursor(), 0u);
    EXPECT_EQ(Overlay().GetFirstVisibleRow(), 0u);
    // And into another category: its first setting, at the top.
    OpenCategory(2);
    EXPECT_EQ(Overlay().GetCategory(), "3.Surfing");
    EXPECT_EQ(Overlay().GetCursor(), 0u);
    EXPECT_EQ(Runs().size(), 1u);
}

TEST_F(DebugSettingsTest, EditsClampWithoutWrappingAndNotifyOnlyOnAChange)
{
    const struct
    {
        const char* name;
        u32 row; // in "1.Global", listed in registration order
        u32 button;
        s32 startRaw;
        s32 expectedRaw;
        const char* line;
    } rows[] = {
        {"Volume", 1, kButtonRight, 1000 << 16, 1000 << 16, "Volume   [ 1000 ]"},
        {"Volume", 1, kButtonLeft, 1000 << 16, 950 << 16, "Volume   [ 950 ]"},
        {"Volume", 1, kButtonLeft, 20 << 16, 0, "Volume   [ 0 ]"},
        {"Offset", 2, kButtonLeft, -(1 << 16), -(1 << 16), "Offset   [ -1 ]"},
        {"Offset", 2, kButtonRight, -(1 << 16), 0, "Offset   [ 0 ]"},
        {"Award All Badges", 0, kButtonRight, 0, 1 << 16, "Award All Badges   [ TRUE ]"},
        {"Award All Badges", 0, kButtonLeft, 1 << 16, 0, "Award All Badges   [ FALSE ]"},
        {"Award All Badges", 0, kButtonRight, 1 << 16, 1 << 16, "Award All Badges   [ TRUE ]"},
    };
    OpenCategory(0);
    for (const auto& row : rows)
    {
        il::Setting& setting = Named(row.name);
        m_notifier.m_bBusy = 1; // set the start value quietly
        setting.SetValue(Fixed::FromRaw(row.startRaw));
        m_notifier.m_bBusy = 0;
        m_changes.names.clear();
        MoveTo(row.row);
        Tap(row.button);
        EXPECT_EQ(setting.GetValue().GetRaw(), row.expectedRaw) << row.line;
        const std::vector<std::string> expectedCalls =
            row.expectedRaw != row.startRaw ? std::vector<std::string>{row.name} : std::vector<std::string>{};
        EXPECT_EQ(m_changes.names, expectedCalls) << row.line;
        EXPECT_EQ(Runs()[row.row].width, Width(row.line)) << row.line;
    }
}

TEST_F(DebugSettingsTest, LeftAtTheListChangesNothingButRedraws)
{
    il::WindowManager::sm_pInstance->HandleInput(); // no button: nothing to redraw
    EXPECT_FALSE(Overlay().NeedsRedraw());
    standin::SetButtons(kButtonLeft);
    il::Input::s_pInput->Update(0);
    il::WindowManager::sm_pInstance->HandleInput();
    EXPECT_TRUE(Overlay().NeedsRedraw());
    EXPECT_EQ(Overlay().GetCategory(), "Root");
    EXPECT_EQ(Overlay().GetCursor(), 0u);
    EXPECT_TRUE(m_manager.GetSequencer().IsEmpty());
}

TEST_F(DebugSettingsTest, TheTopCornersActAsBAndA)
{
    // (60, 60) is still the top-left box; (61, 60) is neither box on a 320-pixel screen.
    Touch(61, 60);
    EXPECT_EQ(Overlay().GetCategory(), "Root");
    EXPECT_TRUE(m_manager.GetSequencer().IsEmpty());
    Touch(260, 60); // top right: A, opening the category at the cursor
    EXPECT_EQ(Overlay().GetCategory(), "1.Global");
    Touch(60, 60); // top left: B, back to the list
    EXPECT_EQ(Overlay().GetCategory(), "Root");
    EXPECT_TRUE(m_manager.GetSequencer().IsEmpty());
    // B on the list leaves the editor (looked at within the frame: the next one's
    // update destroys the scene).
    standin::TouchDown(0, 0);
    il::Input::s_pInput->Update(0);
    il::WindowManager::sm_pInstance->HandleInput();
    EXPECT_EQ(m_manager.GetPendingSceneData().previous, 3u);
    EXPECT_TRUE(m_pScene->IsInputLocked());
}

TEST_F(DebugSettingsTest, AInsideACategoryLeavesWithoutChangingTheValueAndReleasesTheFont)
{
    OpenCategory(0);
    MoveTo(1);
    standin::SetButtons(kButtonA);
    il::Input::s_pInput->Update(0);
    il::WindowManager::sm_pInstance->HandleInput();
    EXPECT_EQ(Named("Volume").GetValue(), Fixed(1000));
    EXPECT_TRUE(m_changes.names.empty());
    EXPECT_TRUE(m_pScene->IsInputLocked());
    EXPECT_EQ(m_manager.GetPendingSceneData().previous, 3u);
    // The change's steps: leave, then destroy (view closed, font released).
    m_manager.Update(16);
    EXPECT_EQ(il::FontManager::sm_pInstance->GetFontCount(), 1u);
    m_manager.Update(16);
    EXPECT_EQ(m_manager.GetScene(), nullptr);
    EXPECT_EQ(il::FontManager::sm_pInstance->GetFontCount(), 0u);
    EXPECT_TRUE(il::WindowManager::sm_pInstance->GetNormalWindows().empty());
}
} // namespace
