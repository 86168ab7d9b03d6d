/*
 * Builds the heroine's spoken lines. Each PlayVo call appends one composite step to the sequencer:
 * a call to the heroine's ShowVoAnim, the streamed clip, and a synced gesture animation when the
 * lip-sync table holds a non-empty entry for that clip. The table is filled once, in the
 * constructor, from LIP_SYNCH. Until SetSequencer is called, lines are dropped rather than queued.
 */
#include "game/activities/a5/A5QuillaTalker.h"

#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/SyncAnimSeqItem.h"
#include "game/activities/a5/A5Quilla.h"
#include "game/activities/a5/A5Shared.h"
#include "game/explore/CompositeSeqItem.h"

namespace game
{
namespace
{
using a5::VOICE;
const il::u32 VOICE_PRIORITY = 100;
using a5::SKIPPABLE;

// Each row pairs a clip name with the gesture string that the sync item plays against that clip.
// Clips missing from this table still play, but without gestures.
const LipSynchRow LIP_SYNCH[] = {
    {"QUQU0001", "Idle6Talk Idle1*3"},
    {"QUQU0230", "Idle"},
    {"QUQU0230b", "Idle12Talk*2 NodOnceTalk Idle16Talk Idle1*2"},
    {"QUQU0231", "Idle16Talk"},
    {"QUQU0232", "Idle16Talk Idle1*3"},
    {"QUQU0233", "Idle12Talk Idle1*4"},
    {"QUQU0234", "Idle12Talk Idle1*2"},
    {"QUQU0235", "Idle12Talk Idle1*2"},
    {"QUQU0236", "NodOnceTalk Idle1*2"},
    {"QUQU0237", "Idle12Talk Idle1*2"},
    {"QUQU0238", "NodOnceTalk Idle1*5"},
    {"QUQU0239", "NodOnceTalk Idle1*5"},
    {"QUQU0240", "Idle16Talk"},
    {"QUQU0241", "NodOnceTalk Idle1"},
    {"QUQU0242", "Idle12Talk Idle1*3"},
    {"QUQU0243", "Idle12Talk"},
    {"QUQU0244", "Idle12Talk"},
    {"QUQU0245", "Idle12Talk Idle1*2"},
    {"QUQU0246", "NodOnceTalk"},
    {"QUQU0247", "Idle12Talk Idle1"},
    {"QUQU0248", "NodOnceTalk"},
    {"QUQU0249", "Idle12Talk Idle1"},
    {"QUQU0250", "Idle12Talk"},
    {"QUQU0251", "NodOnceTalk"},
    {"QUQU0252", "NodOnceTalk"},
    {"QUQU0253", "NodOnceTalk"},
    {"QUQU0254", "NodOnceTalk"},
    {"QUQU0255", "Idle6Talk BothArmsTalk"},
    {"QUQU0256", "NodOnceTalk Idle6Talk Idle1*2"},
    {"QUQU0257", "StretchTalk Idle1*2"},
    {"QUQU0259", "BothArmsTalk Idle1*2 NodOnceTalk Idle1*2"},
    {"QUQU0259b", "LookUpTalk Idle1 Idle16Talk Idle1*3"},
    {"QUQU0260", "Idle6Talk Idle1*4 Idle16Talk"},
    {"QUQU0261", "Idle16Talk Idle1*3 Idle12Talk Idle1*3"},
};
} // namespace

// The lip-flap animation is fetched from the owner here, so the owner must already have one.
// m_pSequencer stays null until SetSequencer is called.
A5QuillaTalker::A5QuillaTalker(A5Quilla* owner)
    : m_pOwner(owner), m_pAnimation(owner->GetLipFlapAnimation()), m_pSequencer(nullptr)
{
    InitLipSynchData();
}

void A5QuillaTalker::InitLipSynchData() { AddLipSynchRows(m_lipSynch, LIP_SYNCH); }

void A5QuillaTalker::PlayVo(const std::string& clip, bool skippable)
{
    if (m_pSequencer == nullptr)
        return;
    // Id 0 leaves the step unskippable. The same id goes on both the composite and the sync item,
    // so a skip applies to both.
    const il::u32 id = skippable ? SKIPPABLE : 0;
    CompositeSeqItem* talk = new CompositeSeqItem(id);
    // ShowVoAnim is added before the sound, so the heroine's voice pose is set up as the step
    // begins.
    talk->AddItem(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A5Quilla, &A5Quilla::ShowVoAnim>, m_pOwner, 0));
    talk->AddItem(new ilfw::PlayStreamingSoundSeqItem(clip.c_str(), VOICE, 0, true, VOICE_PRIORITY));
    // A lookup never adds a row: a clip without gestures gets its voice only.
    const LipSynchData::const_iterator row = m_lipSynch.find(clip);
    // An empty gesture string is treated like a missing row: the voice plays alone.
    if (row != m_lipSynch.end() && !row->second.empty())
        talk->AddItem(new ilfw::SyncAnimSeqItem(m_pAnimation, row->second, id));
    // The line goes after whatever is already queued, so lines play in the order PlayVo was
    // called.
    m_pSequencer->AppendItem(talk);
}
} // namespace game
