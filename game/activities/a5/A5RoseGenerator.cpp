/*
 * Throws roses: creates five roses, each observed first by the generator and then by the question
 * manager. Update advances the period timer and every rose on each call. Spawning happens only
 * while the generator is active and the period has not run out. Each time the spawn timer passes
 * the drawn delay, SpawnRose throws one rose, a new delay is drawn and the timer restarts. Once
 * the count passes MAX_OUT, the timer stops until a collection restarts it.
 */
#include "game/activities/a5/A5RoseGenerator.h"

#include "engine/core/ContextPool.h"
#include "engine/core/GameHost.h"
#include "engine/core/RandomExhaustiveList.h"
#include "game/activities/a5/A5QuestionManager.h"
#include "game/activities/a5/A5Quilla.h"
#include "game/activities/a5/A5Rose.h"
#include "game/activities/a5/A5Scene.h"

namespace game
{
namespace
{
// Spawning is allowed while the count is at most 4. The spawn that raises it to 5 stops the timer,
// so never more than the five roses are out.
const il::u32 MAX_OUT = 4; // a fifth rose out stops the spawn timer
// The field is split into a 2×2 grid of 160×120 quarters.
const il::u32 CELL_W = 160;
const il::u32 CELL_H = 120;
} // namespace

A5RoseGenerator::A5RoseGenerator(A5QuestionManager* manager, A5Quilla& heroine, il::ContextPool& pool)
    : m_pQMan(manager), m_pPool(&pool), m_pQuilla(&heroine), m_bActive(false), m_uActiveCount(0), m_uNextDelay(0),
      m_uPeriodMs(0)
{
    for (A5Rose*& rose : m_pRoses)
    {
        rose = new A5Rose(pool);
        rose->AddObserver(this);
        rose->AddObserver(manager);
        // Roses start hidden until SpawnRose throws them.
        rose->Deactivate();
    }
    DrawDelay();
}

A5RoseGenerator::~A5RoseGenerator()
{
    for (A5Rose* rose : m_pRoses)
        delete rose;
}

void A5RoseGenerator::DrawDelay()
{
    // The delay is 1000 ms plus a draw below 2000, so a draw of 750 waits 1750 ms.
    m_uNextDelay = 1000u + static_cast<il::u16>(il::GameHost::s_pGameHost->GetRandomU32(2000));
}

void A5RoseGenerator::Init()
{
    for (A5Rose* rose : m_pRoses)
        rose->Init();
}

void A5RoseGenerator::Start()
{
    m_spawnTimer.Start();
    m_periodTimer.Start();
    m_bActive = true;
}

void A5RoseGenerator::Stop()
{
    m_bActive = false;
    m_spawnTimer.Stop();
    m_periodTimer.Stop();
}

void A5RoseGenerator::Update(il::u32 ms)
{
    m_periodTimer.Update(ms);
    for (A5Rose* rose : m_pRoses)
        rose->Update(ms);
    // Once the period's elapsed time exceeds m_uPeriodMs, or after Stop, the spawn timer is no
    // longer advanced and nothing more is thrown.
    if (m_uPeriodMs < m_periodTimer.m_uElapsedMs || !m_bActive)
        return;
    m_spawnTimer.Update(ms);
    // A rose is thrown only once the spawn timer's elapsed time is strictly past the drawn delay.
    if (m_uActiveCount > MAX_OUT || !m_spawnTimer.m_bRunning || m_uNextDelay >= m_spawnTimer.m_uElapsedMs)
        return;
    SpawnRose();
    if (m_uActiveCount > MAX_OUT)
    {
        m_spawnTimer.Stop();
        return;
    }
    DrawDelay();
    m_spawnTimer.Start();
}

// The qualified call runs Character's PrePhysics directly, bypassing any override in A5Rose.
void A5RoseGenerator::PrePhysics()
{
    for (A5Rose* rose : m_pRoses)
        rose->il::Character::PrePhysics();
}

void A5RoseGenerator::PostPhysics()
{
    for (A5Rose* rose : m_pRoses)
        rose->il::Character::PostPhysics();
}

void A5RoseGenerator::RoseWasCollected(A5Rose*)
{
    // Collections after Stop leave both the count and the timer untouched.
    if (!m_bActive)
        return;
    // This restarts the timer that Update stopped at the cap.
    if (!m_spawnTimer.m_bRunning)
        m_spawnTimer.Start();
    if (m_uActiveCount > 0)
        --m_uActiveCount;
}

void A5RoseGenerator::SpawnRose()
{
    if (!m_bActive || m_uActiveCount > MAX_OUT)
        return;
    A5Rose* candidate = nullptr;
    // The last inactive rose in the array is the one chosen.
    for (A5Rose* rose : m_pRoses)
        if (!rose->IsActive())
            candidate = rose;
    if (candidate == nullptr)
        return;
    il::GameHost& host = *il::GameHost::s_pGameHost;
    const il::u32 rx = host.GetRandomU32(CELL_W);
    const il::u32 ry = host.GetRandomU32(CELL_H);
    const il::Vector3 h = m_pQuilla->GetPosition();
    // Finds the heroine's quarter: column 1 when x ≥ 160, row 1 when y ≥ 120. For a heroine at
    // (200, 50) that is (1, 0), which leaves cells (0,0), (0,1) and (1,1).
    const il::u32 column = h.x >= il::Fixed(static_cast<int>(CELL_W)) ? 1 : 0;
    const il::u32 row = h.y >= il::Fixed(static_cast<int>(CELL_H)) ? 1 : 0;
    il::RandomExhaustiveList<il::Vector2> cells;
    for (il::u32 x = 0; x < 2; ++x)
        for (il::u32 y = 0; y < 2; ++y)
            if (x != column || y != row)
                cells.Add(il::Vector2(il::Fixed(static_cast<int>(x)), il::Fixed(static_cast<int>(y))));
    // One of the three remaining quarters is dealt at random, so the rose never lands in the
    // heroine's quarter.
    cells.Reset();
    const il::Vector2 cell = cells.Deal();
    // The target is the quarter's origin plus the random offset. Cell (0,1) with rx 30 and ry 40
    // gives (30, 160).
    const il::Vector2 target(il::Fixed(static_cast<int>(rx)) + cell.x * static_cast<int>(CELL_W),
                             il::Fixed(static_cast<int>(ry)) + cell.y * static_cast<int>(CELL_H));
    A5Scene* scene = m_pPool->GetScene<A5Scene>();
    // The scene moves the target onto the ice when it has a usable mask.
    const il::Vector2 landing = scene != nullptr ? scene->GetSkatingRinkPoint(target) : target;
    // Right-column roses get the right-hand throw. A rose is drawn in front when the heroine's y
    // is below the target's.
    candidate->Activate(landing, cell.x == 1 ? A5Rose::eRight : A5Rose::eLeft, h.y < target.y);
    ++m_uActiveCount;
}
} // namespace game
