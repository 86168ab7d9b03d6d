#pragma once
// The sea animals of one surfing question: up to ten, each on its "Fly" or "Swim"
// point of the background, idling out of step with the others. They slide in from one
// view width to the left, may do their reward tricks after a right answer, slide out
// to the right and are discarded. A tapped animal answers with the answer it carries.
// Moves and tricks run on the set's own sequencer; the question flow waits until it
// is empty. The surfing context owns the set; the answer coordinator fills it.
#include "framework/scenes/Sequencer.h"
#include "game/activities/a1/A1Animals.h"
#include "game/shell/MoveAnimsSeqItem.h"

#include <map>

namespace il
{
struct ContextPool;
class TileAnimData;
class TileAnimation;
} // namespace il

namespace game
{
class A1Answer;

class A1AnimalSet
{
public:
    static constexpr il::u16 MAX_ANIMALS = 10;
    typedef std::map<il::TileAnimation*, MoveAnimsSeqItem::DestinationData> MoveMap;

    A1AnimalSet(il::ContextPool* pool, il::TileAnimation* background);
    // Empties the sequencer before the animals go.
    virtual ~A1AnimalSet();
    A1AnimalSet(const A1AnimalSet&) = delete;
    A1AnimalSet& operator=(const A1AnimalSet&) = delete;

    // One more animal, owning its answer (may be null); an eleventh is refused and its
    // answer deleted.
    void AddAnimal(A1Animals::Animals animal, A1Answer* answer);
    void MoveAnimalsOn();
    // The slide-out, then ClearAnimals.
    void MoveAnimalsOff();
    void PlayAnimalTrick();
    void PlayAnAnimalSfx();
    // The answer of the first animal whose "Hotspot0" holds the point, or null.
    A1Answer* GetAnswer(il::Vector2 point);
    void ClearAnimals();
    bool IsFinishedSequence() { return m_sequencer.IsEmpty(); }
    void Update(il::u32 ms) { m_sequencer.Update(ms); }
    // Only items with id 1; the set's own items have id 0.
    void SkipSkippableContent() { m_sequencer.TerminateItemID(1, true); }

    il::u16 GetCount() const { return m_uCount; }
    il::TileAnimation* GetAnimation(il::u16 slot) const { return slot < MAX_ANIMALS ? m_pAnimals[slot] : nullptr; }
    A1Answer* GetSlotAnswer(il::u16 slot) const { return slot < MAX_ANIMALS ? m_pAnswers[slot] : nullptr; }
    A1Animals::Animals GetKind(il::u16 slot) const { return m_kinds[slot < MAX_ANIMALS ? slot : 0]; }
    const MoveMap& GetMoveOnMap() const { return m_moveOn; }
    const MoveMap& GetMoveOffMap() const { return m_moveOff; }
    ilfw::Sequencer& GetSequencer() { return m_sequencer; }

private:
    void RemoveAnimal(il::u16 slot);
    il::Vector2 PlacementPoint(A1Animals::Animals animal, il::u16 number) const;
    il::Fixed ViewWidth() const;

    il::ContextPool* m_pPool;
    ilfw::Sequencer m_sequencer;
    il::u16 m_uCount;
    il::TileAnimData* m_pData[A1Animals::ANIMAL_COUNT];
    il::TileAnimation* m_pAnimals[MAX_ANIMALS];
    il::TileAnimation* m_pBackground;
    A1Answer* m_pAnswers[MAX_ANIMALS];
    A1Animals::Animals m_kinds[MAX_ANIMALS];
    MoveMap m_moveOn;
    MoveMap m_moveOff;
};
} // namespace game
