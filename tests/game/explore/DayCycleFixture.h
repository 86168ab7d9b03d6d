#pragma once
// The day cycle's scenes on the placeholder title: the room fixture with the screen,
// whose touch record a cut-scene reads to skip, and a tap that sets it.
#include "RoomFixture.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenManager.h"

namespace daycycletest
{
class DayCycleFixture : public roomtest::RoomFixture
{
protected:
    void SetUp() override
    {
        RoomFixture::SetUp();
        il::ScreenManager::Create();
    }

    void TearDown() override
    {
        Close();
        il::ScreenManager::Destroy();
        RoomFixture::TearDown();
    }

    // A touch goes down on the screen, as the next input update would record it; the
    // frame after it lifts again.
    static void TouchDown()
    {
        il::TouchStateData sample;
        sample.m_bPressed = 1;
        il::ScreenManager::Get()->UpdateTouchState(sample);
    }
    static void TouchUp() { il::ScreenManager::Get()->UpdateTouchState(il::TouchStateData()); }

    // The clips started since the last mark, by name, in order.
    void MarkAudio() { m_mark = standin::AudioStarts().size(); }
    std::vector<std::string> Heard() const
    {
        const std::vector<std::string> all = Started();
        return std::vector<std::string>(all.begin() + static_cast<long>(std::min(m_mark, all.size())), all.end());
    }
    bool Heard(const std::string& clip) const
    {
        const std::vector<std::string> names = Heard();
        return std::find(names.begin(), names.end(), clip) != names.end();
    }
    // The clips heard since the mark that are in names, in order.
    std::vector<std::string> HeardOf(const std::vector<std::string>& names) const
    {
        std::vector<std::string> found;
        for (const std::string& clip : Heard())
            if (std::find(names.begin(), names.end(), clip) != names.end())
                found.push_back(clip);
        return found;
    }

    // The number of set bits among the seven rules of life.
    static int RulesSaid()
    {
        int n = 0;
        for (il::u32 mask = Save().GetData_MorningLinesPlayed(); mask != 0; mask >>= 1)
            n += static_cast<int>(mask & 1u);
        return n;
    }

    size_t m_mark = 0;
};
} // namespace daycycletest
