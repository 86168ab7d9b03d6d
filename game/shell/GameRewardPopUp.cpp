/*
 * Builds the frame and its two texts in the pop-up's own animation engine, and turns each request
 * into a run of sequencer items: show a text, start the jingle, play the frame's "Badge" sequence,
 * hide the text. Update runs the sequencer, then the engine, then pins both texts to the frame's
 * "BadgeText" point so they ride with the moving frame.
 */
#include "game/shell/GameRewardPopUp.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SoundSeqItems.h"

namespace game
{
namespace
{
const il::u32 BADGE = il::HashLiteral("Badge");
const il::u32 ACHIEVED = il::HashLiteral("Achieved");
const il::u32 BADGE_TEXT = il::HashLiteral("BadgeText");
// The reward jingles' sound category and priority.
const il::u32 JINGLE_CATEGORY = 8;
const il::u32 JINGLE_PRIORITY = 50;

// An item that calls SetVisible with the given value on the text when the sequencer reaches it;
// the framework helper names il::Animation's member, hence the cast.
ilfw::SequencerItem* MakeShowItem(il::TileAnimation* text, bool visible)
{
    return new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<il::Animation, bool, &il::Animation::SetVisible>, static_cast<il::Animation*>(text),
        visible);
}
} // namespace

GameRewardPopUp::GameRewardPopUp()
    : m_pBadgeData(new il::TileAnimData("RewardPopUp", false, false)), m_pBadgeAnim(nullptr),
      m_pBadgeTextData(new il::TileAnimData("RewardPopUpText", false, false)), m_pBadgeTextAnim(nullptr),
      m_pLevelUpTextData(new il::TileAnimData("LevelUpText", false, false)), m_pLevelUpTextAnim(nullptr),
      m_bShowing(false)
{
    // The frame's animation must exist before CreateText runs, since each text is placed on the
    // frame's point.
    m_pBadgeAnim = m_pBadgeData->CreateCellAnimation();
    m_pBadgeAnim->SetPosition(il::Vector3(il::Fixed(), il::Fixed(), il::Fixed(1)));
    m_engine.AddAnimation(m_pBadgeAnim);
    // The frame rests on frame 0 of its sequence until a notice plays it.
    m_pBadgeAnim->Hold(BADGE, 0, false, false);
    m_pBadgeTextAnim = CreateText(m_pBadgeTextData);
    m_pLevelUpTextAnim = CreateText(m_pLevelUpTextData);
    m_sequencer.Empty();
}

GameRewardPopUp::~GameRewardPopUp()
{
    // Queued notices point at the animations.
    m_sequencer.Empty();
    // Each animation leaves the engine before it is deleted, and all three go before the data they
    // were created from.
    for (il::TileAnimation* animation : {m_pBadgeAnim, m_pBadgeTextAnim, m_pLevelUpTextAnim})
    {
        m_engine.RemoveAnimation(animation);
        delete animation;
    }
    delete m_pBadgeData;
    delete m_pBadgeTextData;
    delete m_pLevelUpTextData;
}

il::TileAnimation* GameRewardPopUp::CreateText(il::TileAnimData* data)
{
    il::TileAnimation* text = data->CreateCellAnimation();
    const il::Vector3 point = m_pBadgeAnim->GetPoint(BADGE_TEXT, -1, il::AnimFile::CURRENT_SEQUENCE);
    text->SetPosition(il::Vector3(point.x, point.y, il::Fixed()));
    text->SetAnchor(il::HashLiteral("Origin"));
    m_engine.AddAnimation(text);
    text->Hold(ACHIEVED, 0, false, false);
    text->SetVisible(false);
    return text;
}

// The text is held at the badge's frame of "Achieved" only after it is shown, so a badge of 3
// shows frame 3. The flag is set at once, even when these items queue behind an earlier notice.
void GameRewardPopUp::ShowBadge(unsigned char badge)
{
    m_sequencer.AppendItem(MakeShowItem(m_pBadgeTextAnim, true));
    m_sequencer.AppendItem(
        new ilfw::PlayStreamingSoundSeqItem("h_KROM_BadgeSfx_6", JINGLE_CATEGORY, 0, true, JINGLE_PRIORITY));
    m_sequencer.AppendItem(new ilfw::HoldAnimSequenceSeqItem(m_pBadgeTextAnim, ACHIEVED, badge));
    m_sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(m_pBadgeAnim, BADGE, 0, false));
    m_sequencer.AppendItem(MakeShowItem(m_pBadgeTextAnim, false));
    m_bShowing = true;
}

// There is no hold here: the level-up text keeps frame 0 of "Achieved", set in CreateText.
void GameRewardPopUp::ShowLevelUp()
{
    m_sequencer.AppendItem(MakeShowItem(m_pLevelUpTextAnim, true));
    m_sequencer.AppendItem(
        new ilfw::PlayStreamingSoundSeqItem("h_KROM_Level_Up_6", JINGLE_CATEGORY, 0, true, JINGLE_PRIORITY));
    m_sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(m_pBadgeAnim, BADGE, 0, false));
    m_sequencer.AppendItem(MakeShowItem(m_pLevelUpTextAnim, false));
    m_bShowing = true;
}

void GameRewardPopUp::Update(il::u32 ms)
{
    m_sequencer.Update(ms);
    m_engine.Update(ms);
    // The texts follow the frame after the engine has moved it, so they sit on this tick's point.
    FollowBadgeText();
    if (m_bShowing && m_pBadgeAnim->IsAnimEnded())
        m_bShowing = false;
}

void GameRewardPopUp::FollowBadgeText()
{
    const il::Vector3 point = m_pBadgeAnim->GetPoint(BADGE_TEXT, -1, il::AnimFile::CURRENT_SEQUENCE);
    const il::Vector3 position(point.x, point.y, il::Fixed());
    m_pBadgeTextAnim->SetPosition(position);
    m_pLevelUpTextAnim->SetPosition(position);
}

void GameRewardPopUp::Draw() { m_engine.Draw(); }

bool GameRewardPopUp::IsNotificationShowing() { return m_bShowing && !m_pBadgeAnim->IsAnimEnded(); }

// True while any queued item is left.
bool GameRewardPopUp::HasNotices() { return !m_sequencer.IsEmpty(); }

ilfw::SequencerItem* GameRewardPopUp::MakeWaitForNotices(il::u32 id)
{
    // The item keeps this pop-up's address and checks HasNotices against false, so the pop-up must
    // outlive the sequencer that holds the item.
    return new ilfw::ClassCheckBoolFuncSeqItem(&ilfw::ClassReturnFunc<GameRewardPopUp, &GameRewardPopUp::HasNotices>,
                                               this, false, id);
}
} // namespace game
