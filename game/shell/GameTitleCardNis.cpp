/*
 * Queues the title card's timeline in order after StartTimeline: the "Idle" sequence, the spoken
 * clip in category 10, a one-second wait and completion. Each Seq call appends a step.
 */
#include "game/shell/GameTitleCardNis.h"

#include "engine/core/Hash.h"

namespace game
{
namespace
{
const il::u32 TITLE_CLIP_CATEGORY = 10;
} // namespace

void GameTitleCardNis::Play()
{
    StartTimeline();
    SeqAnim(GetMainAnimation(), il::HashLiteral("Idle"), false);
    SeqStreamingSound("QUQU0001", false, TITLE_CLIP_CATEGORY);
    SeqWait(1000);
    SeqComplete();
}
} // namespace game
