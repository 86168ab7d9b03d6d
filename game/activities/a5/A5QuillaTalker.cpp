#include "game/activities/a5/A5QuillaTalker.h"

#include "engine/core/Hash.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/SyncAnimSeqItem.h"
#include "game/activities/a5/A5Quilla.h"
#include "game/explore/CompositeSeqItem.h"

namespace game
{
namespace
{
const il::u32 VOICE = 1;
const il::u32 VOICE_PRIORITY = 100;
const il::u32 SKIPPABLE = 1;

struct LipSynchRow
{
    const char* clip;
    std::vector<const char*> gestures;
};

const char* const I1 = "Idle1";
const char* const I6 = "Idle6Talk";
const char* const I12 = "Idle12Talk";
const char* const I16 = "Idle16Talk";
const char* const NOD = "NodOnceTalk";
const char* const ARMS = "BothArmsTalk";

const LipSynchRow LIP_SYNCH[] = {
    {"QUQU0001", {I6, I1, I1, I1}},
    {"QUQU0230", {"Idle"}},
    {"QUQU0230b", {I12, I12, NOD, I16, I1, I1}},
    {"QUQU0231", {I16}},
    {"QUQU0232", {I16, I1, I1, I1}},
    {"QUQU0233", {I12, I1, I1, I1, I1}},
    {"QUQU0234", {I12, I1, I1}},
    {"QUQU0235", {I12, I1, I1}},
    {"QUQU0236", {NOD, I1, I1}},
    {"QUQU0237", {I12, I1, I1}},
    {"QUQU0238", {NOD, I1, I1, I1, I1, I1}},
    {"QUQU0239", {NOD, I1, I1, I1, I1, I1}},
    {"QUQU0240", {I16}},
    {"QUQU0241", {NOD, I1}},
    {"QUQU0242", {I12, I1, I1, I1}},
    {"QUQU0243", {I12}},
    {"QUQU0244", {I12}},
    {"QUQU0245", {I12, I1, I1}},
    {"QUQU0246", {NOD}},
    {"QUQU0247", {I12, I1}},
    {"QUQU0248", {NOD}},
    {"QUQU0249", {I12, I1}},
    {"QUQU0250", {I12}},
    {"QUQU0251", {NOD}},
    {"QUQU0252", {NOD}},
    {"QUQU0253", {NOD}},
    {"QUQU0254", {NOD}},
    {"QUQU0255", {I6, ARMS}},
    {"QUQU0256", {NOD, I6, I1, I1}},
    {"QUQU0257", {"StretchTalk", I1, I1}},
    {"QUQU0259", {ARMS, I1, I1, NOD, I1, I1}},
    {"QUQU0259b", {"LookUpTalk", I1, I16, I1, I1, I1}},
    {"QUQU0260", {I6, I1, I1, I1, I1, I16}},
    {"QUQU0261", {I16, I1, I1, I1, I12, I1, I1, I1}},
};
} // namespace

A5QuillaTalker::A5QuillaTalker(A5Quilla* owner)
    : m_pOwner(owner), m_pAnimation(owner->GetLipFlapAnimation()), m_pSequencer(nullptr)
{
    InitLipSynchData();
}

void A5QuillaTalker::InitLipSynchData()
{
    for (const LipSynchRow& row : LIP_SYNCH)
    {
        std::vector<il::u32>& gestures = m_lipSynch[row.clip];
        for (const char* gesture : row.gestures)
            gestures.push_back(il::HashString(gesture));
    }
}

void A5QuillaTalker::PlayVo(const std::string& clip, bool skippable)
{
    if (m_pSequencer == nullptr)
        return;
    const il::u32 id = skippable ? SKIPPABLE : 0;
    CompositeSeqItem* talk = new CompositeSeqItem(id);
    talk->AddItem(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A5Quilla, &A5Quilla::ShowVoAnim>, m_pOwner, 0));
    talk->AddItem(new ilfw::PlayStreamingSoundSeqItem(clip.c_str(), VOICE, 0, true, VOICE_PRIORITY));
    // A lookup never adds a row: a clip without gestures gets its voice only.
    const LipSynchData::const_iterator row = m_lipSynch.find(clip);
    if (row != m_lipSynch.end() && !row->second.empty())
        talk->AddItem(new ilfw::SyncAnimSeqItem(m_pAnimation, row->second, id));
    m_pSequencer->AppendItem(talk);
}
} // namespace game
