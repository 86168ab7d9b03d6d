#pragma once
// Throws the free skate's roses: one every 1 to 3 seconds onto the ice of a screen
// quarter other than the heroine's, at most five out at a time, until its period (the
// music's length less the cutoff) has passed. Embedded in the question manager, which
// starts and stops it and updates it during the free skate; owns the five roses.
#include "game/activities/a5/A5Types.h"

#include "engine/core/StopWatch.h"

namespace il
{
struct ContextPool;
}

namespace game
{
class A5QuestionManager;
class A5Quilla;

class A5RoseGenerator : public A5RoseObserver
{
public:
    static const il::u32 ROSE_COUNT = 5;

    A5RoseGenerator(A5QuestionManager* manager, A5Quilla& heroine, il::ContextPool& pool);
    virtual ~A5RoseGenerator();
    A5RoseGenerator(const A5RoseGenerator&) = delete;
    A5RoseGenerator& operator=(const A5RoseGenerator&) = delete;

    void Init();
    void SetRoseGenerationPeriod(il::u16 seconds) { m_uPeriodMs = seconds * 1000u; }
    void Start();
    void Stop();
    void Update(il::u32 ms);
    void PrePhysics();
    void PostPhysics();
    void RoseWasCollected(A5Rose* rose) override;
    void SpawnRose();

    bool IsActive() const { return m_bActive; }
    il::u16 GetActiveCount() const { return m_uActiveCount; }
    il::u32 GetPeriodMs() const { return m_uPeriodMs; }
    il::u32 GetNextDelay() const { return m_uNextDelay; }
    A5Rose* GetRose(il::u32 i) const { return i < ROSE_COUNT ? m_pRoses[i] : nullptr; }
    void SetHeroine(A5Quilla* heroine) { m_pQuilla = heroine; }

private:
    void DrawDelay();

    [[maybe_unused]] A5QuestionManager* m_pQMan;
    il::ContextPool* m_pPool;
    A5Quilla* m_pQuilla;
    bool m_bActive;
    A5Rose* m_pRoses[ROSE_COUNT];
    il::u16 m_uActiveCount;
    il::u32 m_uNextDelay;
    il::u32 m_uPeriodMs;
    il::StopWatch m_spawnTimer;
    il::StopWatch m_periodTimer;
};
} // namespace game
