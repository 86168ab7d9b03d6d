/*
 * Sets up the heroine on top of the base character: picks the indoor or winter libraries and idle,
 * fills her gesture table before building the animations, sends cat-carrying lines to the "#"
 * gesture rows, and replaces both idles. Her regular idle uses the room's front hold, and her
 * conversation idle plays on the lip-flap animation.
 */
#include "game/explore/ExplorationQuilla.h"

#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/RoomServices.h"
#include "game/shell/GameSaveGame.h"

namespace game
{
namespace
{
struct Clothes
{
    const char* idleLibrary;
    const char* lipFlapLibrary;
    const char* regularIdle;
};

const Clothes INDOOR = {"Quilla_Movement_Dress", "Quilla_LipFlap_Library", "Front_Pose_Hold"};
const Clothes WINTER = {"Quilla_Movement_Winter_Clothes", "Quilla_LipFlap_Winter", "Front_Winter_Clothes"};
const char* const CONVERSATION_IDLE = "Side_Idle24";
} // namespace

ExplorationQuilla::ExplorationQuilla(il::ContextPool& pool, ilfw::Sequencer* sequencer, bool winter)
    : ExplorationCharacter(pool, sequencer)
{
    const Clothes& clothes = winter ? WINTER : INDOOR;
    // Fills only the table, so it can run before Init creates any animation.
    InitLipSync();
    Init(clothes.idleLibrary, clothes.lipFlapLibrary);
    SetDefaultConvoIdleSequences({il::HashString(CONVERSATION_IDLE)});
    // Used by RegularIdle only when the room gives no front hold.
    SetIdleSequences({il::HashString(clothes.regularIdle)});
}

void ExplorationQuilla::PlayVo(const std::string& clip, bool speech, bool catVariant)
{
    // The "#" prefix makes the base pick the cat gesture row, and the base strips it again for the
    // sound.
    ExplorationCharacter::PlayVo(catVariant && explore::CarriesCat() ? "#" + clip : clip, speech);
}

// The two-argument call, which is the one made through the base, allows the cat variant.
void ExplorationQuilla::PlayVo(const std::string& clip, bool speech) { PlayVo(clip, speech, true); }

void ExplorationQuilla::RegularIdle()
{
    il::u32 frontHold = 0;
    // Outside either room (no room services) her list's first entry stands in.
    if (!RoomServices::GetFrontHold(frontHold))
    {
        if (m_regularIdle.empty())
            return;
        frontHold = m_regularIdle.front();
    }
    // Unlike PlayFirstOf, this leaves m_uIdleCursor unchanged.
    m_pLipFlapAnim->SetVisible(false);
    m_pIdleAnim->SetVisible(true);
    m_pIdleAnim->Play(frontHold, 0);
}

void ExplorationQuilla::ConversationIdle()
{
    const SequenceList* list = ActiveConvoList();
    if (list == nullptr)
    {
        RegularIdle();
        return;
    }
    m_pLipFlapAnim->SetVisible(true);
    m_pIdleAnim->SetVisible(false);
    m_uIdleCursor = 0;
    // ActiveConvoList returns only non-empty lists, so front() is valid here.
    m_pLipFlapAnim->Play(list->front(), 0);
}
} // namespace game
