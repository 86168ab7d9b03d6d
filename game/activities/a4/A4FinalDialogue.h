#pragma once
// The final stage's clip ids: the narrator's prompt, the heroine's greeting and her
// comment on each extra.
#include "game/activities/a4/A4Recipe.h"

#include <string>

namespace game
{
struct A4FinalDialogue
{
    A4FinalDialogue();

    // The heroine's comment on the chosen extra; PeppermintStick's for any other.
    static std::string GetComment(Recipes::eIngredient extra);

    std::string m_strPrompt;
    std::string m_strGreeting;
};
} // namespace game
