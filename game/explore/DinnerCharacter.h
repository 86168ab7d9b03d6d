#pragma once
// A member of the family at the dinner table: a talking character with a word bubble
// (a second animation of its idle library, held on "Word_Bubble") that invites a tap
// while no dinner conversation runs. The kitchen builds, places and owns the diners,
// offers them taps and shows the bubbles again after a conversation; all bubbles are
// kept in one class-wide table so that any diner can show or hide them all.
#include "game/explore/ExplorationCharacter.h"

#include <map>

namespace game
{
class DinnerCharacter : public ExplorationCharacter
{
public:
    typedef std::map<DinnerCharacter*, il::TileAnimation*> WordBubbles;
    // Every initialised diner's bubble, owned by its diner.
    static WordBubbles ms_WordBubbles;

    DinnerCharacter(il::ContextPool& pool, ilfw::Sequencer* sequencer);
    // Takes its bubble out of the table and the animation engine.
    ~DinnerCharacter() override;

    // The base's animations, then the hidden bubble; once, before anything else.
    void Init(const std::string& idleLibrary, const std::string& lipFlapLibrary) override;
    void SetDepth(il::Fixed depth) override;
    void SetPosition(const il::Vector2& position) override;
    void PlayVo(const std::string& clip, bool speech) override;
    // A tap on the visible bubble or on the diner: counted; starts a conversation and
    // hides every bubble only when nothing but speech was queued.
    bool HandleClick(const il::Vector2& point) override;

    void ShowWordBubble();
    void HideWordBubble();
    void ShowAllWordBubbles();
    void HideAllWordBubbles();
    // The kitchen's queued ShowAllWordBubbles call, tagged with this diner so that it
    // goes with the diner if the diner goes first.
    ilfw::SequencerItem* NewShowAllWordBubblesItem(il::u32 id = 0);

    // Null before Init.
    il::TileAnimation* GetWordBubble();

private:
    static void SetAllVisible(bool visible);
};
} // namespace game
