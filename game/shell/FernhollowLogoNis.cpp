/*
 * Queues the logo: "Idle" once to its end, a 1000 ms wait, then completion.
 */
#include "game/shell/FernhollowLogoNis.h"

#include "engine/core/Hash.h"

namespace game
{
void FernhollowLogoNis::Play()
{
    StartTimeline();
    SeqAnim(GetMainAnimation(), il::HashLiteral("Idle"), false);
    SeqWait(1000);
    SeqComplete();
}
} // namespace game
