// The style registry: lookups by id, later styles replacing earlier ones, and the
// singleton's life.
#include "framework/scenes/StyleManager.h"

#include <gtest/gtest.h>

namespace
{
using ilfw::StyleManager;

TEST(StyleManager, FindsTheLastStyleLoadedUnderAnIdAndNothingElse)
{
    StyleManager::Create();
    StyleManager* first = StyleManager::sm_pInstance;
    // A second Create keeps the first instance.
    StyleManager::Create();
    EXPECT_EQ(StyleManager::sm_pInstance, first);
    const il::KeyValuePair pairs[] = {{1, 10}, {2, 20}};
    // Two styles share id 7, and Load keeps the later one, styles[2]. styles[3] has id 0, yet
    // GetStyle(0) finds nothing, and id 9 was never loaded.
    const il::AgentStyle styles[] = {il::AgentStyle(pairs, 1, 7), il::AgentStyle(pairs, 2, 8),
                                     il::AgentStyle(pairs + 1, 1, 7), il::AgentStyle(pairs, 2, 0)};
    EXPECT_EQ(first->GetStyle(7), nullptr);
    first->Load(styles, 4);
    EXPECT_EQ(first->GetStyle(7), &styles[2]);
    EXPECT_EQ(first->GetStyle(8), &styles[1]);
    EXPECT_EQ(first->GetStyle(0), nullptr);
    EXPECT_EQ(first->GetStyle(9), nullptr);
    StyleManager::Destroy();
    EXPECT_EQ(StyleManager::sm_pInstance, nullptr);
    // A second Destroy with no instance left is allowed.
    StyleManager::Destroy();
}
} // namespace
