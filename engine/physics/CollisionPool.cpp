/*
 * Keeps one pool's hulls in a doubly linked list behind a sentinel head, ordered by x-interval
 * minimum, and runs the broad-phase sweeps that hand candidate pairs to CollisionDetector::test.
 * projectPool has to run before the sweeps: it refreshes the cached projections, sorts the list
 * and copies the live links into backup links. During a sweep the live links are pruned (against
 * another pool) or reordered by y (stacking pools), then restored from the backup or saved links.
 * Nodes come from the engine's shared node store and go back to it. Hulls added or removed while
 * the engine steps are queued or marked, and are only linked or freed once it is not stepping.
 */
#include "engine/physics/CollisionPool.h"

#include "engine/core/Debug.h"
#include "engine/physics/AbstractHull.h"
#include "engine/physics/CollisionDetector.h"
#include "engine/physics/Particle.h"
#include "engine/physics/PhysicsEngine.h"

#include <cassert>
#include <cstdint>
#include <cstdio>

namespace il
{
namespace
{
// The sentinel's key lies left of every hull the game places.
const Fixed SENTINEL_MIN = Fixed::FromRaw(static_cast<s32>(0x83000000u));
const size_t INTERACTION_CAPACITY = 32;

// x order is ascending x minimum, the key that the sweeps' early exits depend on.
bool XInOrder(const ProjectedHull& before, const ProjectedHull& node)
{
    return before.m_xInterval.min <= node.m_xInterval.min;
}

// y order is descending y maximum, so a y walk can stop at the first node whose maximum falls
// under its partner's minimum.
bool YInOrder(const ProjectedHull& before, const ProjectedHull& node)
{
    return before.m_yInterval.max >= node.m_yInterval.max;
}

// Insertion sort on the live links: each node out of order walks back to the first
// node it may follow (or the head) and is moved there. Equal keys keep their order.
void SortBack(ProjectedHull* pHead, bool (*inOrder)(const ProjectedHull&, const ProjectedHull&))
{
    // Zero or one node after the head is already sorted. The head never moves and its key is never
    // compared, since every backward walk stops at it.
    if (pHead->m_pNext == nullptr)
        return;
    ProjectedHull* pNode = pHead->m_pNext->m_pNext;
    while (pNode != nullptr)
    {
        // The successor is taken before any relinking so the outer walk resumes where this node
        // was. E.g. for keys 3, 5, 4 the 4 walks back past 5, stops after 3 and gives 3, 4, 5,
        // then the walk goes on from 4's old successor.
        ProjectedHull* pSuccessor = pNode->m_pNext;
        ProjectedHull* pPredecessor = pNode->m_pPrevious;
        if (pPredecessor != pHead && !inOrder(*pPredecessor, *pNode))
        {
            ProjectedHull* pAfter = pPredecessor->m_pPrevious;
            while (pAfter != pHead && !inOrder(*pAfter, *pNode))
                pAfter = pAfter->m_pPrevious;
            // Closes the gap the node leaves before threading it in after pAfter. pAfter lies
            // before the predecessor, so pAfter->m_pNext is never the node itself.
            pPredecessor->m_pNext = pSuccessor;
            if (pSuccessor != nullptr)
                pSuccessor->m_pPrevious = pPredecessor;
            pNode->m_pNext = pAfter->m_pNext;
            pNode->m_pPrevious = pAfter;
            pAfter->m_pNext->m_pPrevious = pNode;
            pAfter->m_pNext = pNode;
        }
        pNode = pSuccessor;
    }
}

Particle& ParticleOf(const ProjectedHull& node) { return *node.m_pHull->GetParticle(); }
} // namespace

// Sorts the live links only; the copied links are left as they were.
void insertion_sort(ProjectedHull* pHead) { SortBack(pHead, XInOrder); }

void y_insertion_sort(ProjectedHull* pHead) { SortBack(pHead, YInOrder); }

// Debug dump of the live list from pNode on: each node's address and y maximum, then the count.
void printList(ProjectedHull* pNode)
{
    std::puts("BEGIN PRINT LIST\n");
    int count = 0;
    for (; pNode != nullptr; pNode = pNode->m_pNext, ++count)
        std::printf("node: 0x%x\nnode max position: %f\n\n", static_cast<unsigned>(reinterpret_cast<uintptr_t>(pNode)),
                    static_cast<double>(pNode->m_yInterval.max.ToFloat()));
    std::printf("total nodes: %d\n", count);
    std::puts("END PRINT LIST\n");
}

// The head carries no hull; every list walk starts at its next link.
CollisionPool::CollisionPool(PhysicsEngine& engine, u32 colour, bool bStack)
    : m_uHullCount(0), m_bStack(bStack), m_pEngine(&engine), m_uColour(colour),
      m_eHeightMapInteraction(InteractionType::eNone), m_pPendingFirst(nullptr), m_pPendingLast(nullptr)
{
    m_head.m_xInterval.min = SENTINEL_MIN;
    m_apInteractingPools.reserve(INTERACTION_CAPACITY);
    m_aeInteractionTypes.reserve(INTERACTION_CAPACITY);
}

CollisionPool::~CollisionPool()
{
    // Returns every node, linked or still queued, to the engine's store. Linked nodes are reached
    // through the copied links.
    Prealloc<ProjectedHull>& store = m_pEngine->GetNodeStore();
    for (ProjectedHull* pNode = m_head.m_pBackupNext; pNode != nullptr;)
    {
        ProjectedHull* pNext = pNode->m_pBackupNext;
        store.Push(pNode);
        pNode = pNext;
    }
    for (ProjectedHull* pNode = m_pPendingFirst; pNode != nullptr;)
    {
        ProjectedHull* pNext = pNode->m_pNext;
        store.Push(pNode);
        pNode = pNext;
    }
}

void CollisionPool::addHull(AbstractHull* pHull)
{
    assert(pHull != nullptr && pHull->GetParticle() != nullptr);
    Prealloc<ProjectedHull>& store = m_pEngine->GetNodeStore();
    // With the shared store exhausted the hull is reported and left out of the pool; no node is
    // taken.
    if (store.IsEmpty())
    {
        AutomationPrintf("CollisionPool: hull node store is empty, hull %p not added", static_cast<void*>(pHull));
        return;
    }
    // A popped node may still carry a previous hull's links and flags, hence the reset that
    // follows.
    ProjectedHull* pNode = store.Pop();
    *pNode = ProjectedHull();
    pNode->m_pHull = pHull;
    // Outside a step the queue is flushed first, so queued hulls are attached before this one.
    if (!m_pEngine->IsStepping())
    {
        LinkPendingHulls();
        Attach(pNode);
        return;
    }
    // Linking now would disturb a sweep in progress (pruned or height-ordered
    // links are rebuilt from copies that do not know the new node).
    if (m_pPendingLast != nullptr)
        m_pPendingLast->m_pNext = pNode;
    else
        m_pPendingFirst = pNode;
    // Queued nodes are chained through their live next link only. They are in neither link set, so
    // sweeps and projectPool never see them.
    m_pPendingLast = pNode;
}

void CollisionPool::removeHull(AbstractHull* pHull)
{
    // Each call marks at most one node, and an unknown hull is ignored. A marked node stays linked
    // and is still swept until CollectGarbage frees it.
    ProjectedHull* pNode = FindNode(pHull);
    if (pNode != nullptr)
        pNode->m_bRemoved = true;
    if (!m_pEngine->IsStepping())
        CollectGarbage();
}

void CollisionPool::CollectGarbage()
{
    Prealloc<ProjectedHull>& store = m_pEngine->GetNodeStore();
    for (ProjectedHull* pNode = m_head.m_pNext; pNode != nullptr;)
    {
        // Read first, because the current node may go back to the store below.
        ProjectedHull* pNext = pNode->m_pNext;
        if (pNode->m_bRemoved)
        {
            Unlink(pNode);
            store.Push(pNode);
            --m_uHullCount;
        }
        pNode = pNext;
    }
    LinkPendingHulls();
}

void CollisionPool::LinkPendingHulls()
{
    // The queue is detached before the walk, so attaching cannot see it or append to it.
    ProjectedHull* pNode = m_pPendingFirst;
    m_pPendingFirst = nullptr;
    m_pPendingLast = nullptr;
    while (pNode != nullptr)
    {
        ProjectedHull* pNext = pNode->m_pNext;
        pNode->m_pNext = nullptr;
        // Removed again within the step it was added in: it never joins.
        if (pNode->m_bRemoved)
            m_pEngine->GetNodeStore().Push(pNode);
        else
            Attach(pNode);
        pNode = pNext;
    }
}

void CollisionPool::Attach(ProjectedHull* pNode)
{
    AbstractHull& hull = *pNode->m_pHull;
    // The hull is updated once so that the projections cached next are current.
    hull.update();
    pNode->m_xInterval = hull.GetProjectionX();
    pNode->m_yInterval = hull.GetProjectionY();
    // This attach-time fixed flag is what the stacked tests put back after each pinning, so a
    // later change to the particle's flag is overwritten there.
    pNode->m_bSavedFixed = hull.GetParticle()->m_bFixed;
    // Dirty makes the next projectPool refresh the cache even if the particle does not move.
    hull.SetDirty(true);
    // First in the list; the next projectPool sorts it into place.
    LinkFirst(pNode);
    ++m_uHullCount;
}

// Outside the sweeps the live links and their copies describe the same list, so
// both are kept in step here.
void CollisionPool::LinkFirst(ProjectedHull* pNode)
{
    // The old first node is read from the copies, and the head, the new node and the old first
    // node are relinked in both link sets.
    ProjectedHull* pFirst = m_head.m_pBackupNext;
    pNode->m_pNext = pNode->m_pBackupNext = pFirst;
    pNode->m_pPrevious = pNode->m_pBackupPrevious = &m_head;
    if (pFirst != nullptr)
        pFirst->m_pPrevious = pFirst->m_pBackupPrevious = pNode;
    m_head.m_pNext = m_head.m_pBackupNext = pNode;
}

void CollisionPool::Unlink(ProjectedHull* pNode)
{
    // Unlinks through the copied neighbours and rewrites both link sets, which only holds while
    // the live links equal the copies.
    ProjectedHull* pNext = pNode->m_pBackupNext;
    ProjectedHull* pPrevious = pNode->m_pBackupPrevious;
    pPrevious->m_pNext = pPrevious->m_pBackupNext = pNext;
    if (pNext != nullptr)
        pNext->m_pPrevious = pNext->m_pBackupPrevious = pPrevious;
}

ProjectedHull* CollisionPool::FindNode(const AbstractHull* pHull)
{
    // The copied links reach every node even while a sweep has pruned the live
    // ones. A node already marked is passed over, so removing a hull that was added
    // twice removes both of its nodes in turn.
    for (ProjectedHull* pNode = m_head.m_pBackupNext; pNode != nullptr; pNode = pNode->m_pBackupNext)
        if (pNode->m_pHull == pHull && !pNode->m_bRemoved)
            return pNode;
    for (ProjectedHull* pNode = m_pPendingFirst; pNode != nullptr; pNode = pNode->m_pNext)
        if (pNode->m_pHull == pHull && !pNode->m_bRemoved)
            return pNode;
    return nullptr;
}

void CollisionPool::RestoreFromBackup()
{
    // Resets every node's live links from the copies, starting at the head, undoing
    // collideWithOtherPool's pruning.
    for (ProjectedHull* pNode = &m_head; pNode != nullptr; pNode = pNode->m_pBackupNext)
    {
        pNode->m_pNext = pNode->m_pBackupNext;
        pNode->m_pPrevious = pNode->m_pBackupPrevious;
    }
}

void CollisionPool::interactsWith(CollisionPool& other, InteractionType::eInteractionType type)
{
    // Each call appends an entry. Adding the same pool twice sweeps it twice per collide, and a
    // pool that lists itself gets a self sweep.
    m_apInteractingPools.push_back(&other);
    m_aeInteractionTypes.push_back(type);
}

void CollisionPool::changeInteraction(CollisionPool& other, InteractionType::eInteractionType type)
{
    // Only the first entry for that pool changes; a pool never added gets no entry.
    for (size_t i = 0; i < m_apInteractingPools.size(); ++i)
    {
        if (m_apInteractingPools[i] == &other)
        {
            m_aeInteractionTypes[i] = type;
            return;
        }
    }
}

void CollisionPool::projectPool()
{
    // Every hull is updated on each pass, but its cached intervals change only when the particle
    // moved or the hull is dirty, and only while it is enabled. A hull made dirty while disabled
    // is refreshed once it is enabled again.
    for (ProjectedHull* pNode = m_head.m_pNext; pNode != nullptr; pNode = pNode->m_pNext)
    {
        AbstractHull& hull = *pNode->m_pHull;
        hull.update();
        // A disabled hull keeps its last projections.
        if ((hull.GetParticle()->m_bMoved || hull.IsDirty()) && hull.IsEnabled())
        {
            pNode->m_xInterval = hull.GetProjectionX();
            pNode->m_yInterval = hull.GetProjectionY();
            hull.SetDirty(false);
        }
    }
    // The copies are taken after the sort. They fix the order that RestoreFromBackup returns to
    // and that FindNode and Unlink walk.
    insertion_sort(&m_head);
    for (ProjectedHull* pNode = &m_head; pNode != nullptr; pNode = pNode->m_pNext)
    {
        pNode->m_pBackupNext = pNode->m_pNext;
        pNode->m_pBackupPrevious = pNode->m_pPrevious;
    }
}

void CollisionPool::collide()
{
    // Entries are served in the order they were added; a pool's own entry runs its self sweep.
    for (size_t i = 0; i < m_apInteractingPools.size(); ++i)
    {
        if (m_apInteractingPools[i] == this)
            collideWithSelf(m_aeInteractionTypes[i]);
        else
            collideWithOtherPool(*m_apInteractingPools[i], m_aeInteractionTypes[i]);
    }
}

void CollisionPool::collideWithSelf(InteractionType::eInteractionType type)
{
    if (type == InteractionType::eNone)
        return;
    // Sweep on x: the list is sorted by x minimum, so the first node starting beyond A's x maximum
    // ends A's candidates. E.g. if A spans 0 to 10, nodes starting at 4 and at 10 are candidates
    // (a touching pair is later rejected by testIntervals), and a node starting at 11 stops the
    // walk.
    for (ProjectedHull* pA = m_head.m_pNext; pA != nullptr; pA = pA->m_pNext)
    {
        ProjectedHull* pLast = pA;
        for (ProjectedHull* pB = pA->m_pNext; pB != nullptr && pB->m_xInterval.min <= pA->m_xInterval.max;
             pB = pB->m_pNext)
        {
            // A stacking pool only records the last candidate. The tests run in YSortandCollide,
            // where the pinning applies.
            if (m_bStack)
                pLast = pB;
            else
                CollisionDetector::test(*pA->m_pHull, *pB->m_pHull, *this, *this, type);
        }
        // With no candidate pLast is still A, and YSortandCollide returns at once.
        if (m_bStack)
            YSortandCollide(pA, pLast, *this, *this, type);
    }
}

void CollisionPool::collideWithOtherPool(CollisionPool& other, InteractionType::eInteractionType type)
{
    // An empty pool on either side skips the whole sweep, pruning and restore included.
    if (type == InteractionType::eNone || m_uHullCount == 0 || other.m_uHullCount == 0)
        return;
    for (ProjectedHull* pA = m_head.m_pNext; pA != nullptr; pA = pA->m_pNext)
    {
        ProjectedHull* pLast = nullptr;
        // other's live list is walked afresh for each A and pruned as it goes, relying on both
        // lists being sorted by projectPool.
        for (ProjectedHull* pB = other.m_head.m_pNext; pB != nullptr; pB = pB->m_pNext)
        {
            if (pB->m_xInterval.max < pA->m_xInterval.min)
            {
                // This pool's nodes come in ascending x min: no later node can meet
                // pB either, so it leaves other's live list for the rest of the sweep.
                pB->m_pPrevious->m_pNext = pB->m_pNext;
                if (pB->m_pNext != nullptr)
                    pB->m_pNext->m_pPrevious = pB->m_pPrevious;
                continue;
            }
            // other is sorted by x minimum too, so no later node can overlap A.
            if (pB->m_xInterval.min > pA->m_xInterval.max)
                break;
            // Only other's stacking flag decides whether the pair is tested now or in the y pass.
            if (other.m_bStack)
                pLast = pB;
            else
                CollisionDetector::test(*pA->m_pHull, *pB->m_pHull, *this, other, type);
        }
        if (pLast != nullptr)
            YSortandCollide(pA, pLast, *this, other, type);
    }
    // The pruned links are put back so the next sweep over other, from any pool, sees every node.
    other.RestoreFromBackup();
}

void CollisionPool::YSortandCollide(ProjectedHull* pFirst, ProjectedHull* pLast, CollisionPool& poolA,
                                    CollisionPool& poolB, InteractionType::eInteractionType type)
{
    // A range of one node, from a self sweep without candidates, has nothing to pair with.
    if (pFirst == pLast)
        return;
    // Walks back from pLast until a null previous link, saving each node's live links. pHead ends
    // as that first node, which the y sort keeps in place.
    ProjectedHull* pHead = pLast;
    for (ProjectedHull* pNode = pLast; pNode != nullptr; pNode = pNode->m_pPrevious)
    {
        pNode->m_pSavedNext = pNode->m_pNext;
        pNode->m_pSavedPrevious = pNode->m_pPrevious;
        pHead = pNode;
    }
    // Cutting after pLast limits the y sort to the nodes up to the last candidate; later nodes
    // keep their links.
    pLast->m_pNext = nullptr;
    y_insertion_sort(pHead);

    // The walk relies on descending y maximum. E.g. with pFirst spanning 0 to 5 in y, a node
    // spanning 6 to 9 is skipped, and a node whose maximum is -1 ends the walk since all after it
    // end lower still.
    Particle& first = ParticleOf(*pFirst);
    for (ProjectedHull* pNode = pHead->m_pNext; pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_yInterval.max < pFirst->m_yInterval.min)
            break;
        if (pNode->m_yInterval.min > pFirst->m_yInterval.max)
            continue;
        // The lower body of the pair is pinned, so only the upper one is pushed.
        Particle& other = ParticleOf(*pNode);
        // The two positions' y decide which particle is pinned, and only a stacking pool lets its
        // particle be pinned. Both flags are reset from the attach-time copies right after the
        // test.
        if (first.m_vPosition.y < other.m_vPosition.y)
        {
            if (poolB.m_bStack)
                other.m_bFixed = true;
        }
        else if (poolA.m_bStack)
        {
            first.m_bFixed = true;
        }
        CollisionDetector::test(*pFirst->m_pHull, *pNode->m_pHull, poolA, poolB, type);
        first.m_bFixed = pFirst->m_bSavedFixed;
        other.m_bFixed = pNode->m_bSavedFixed;
    }

    // The saved links bring back the x order. pHead never moved in the sort, so following saved
    // next links from it reaches every touched node up to pLast.
    for (ProjectedHull* pNode = pHead;; pNode = pNode->m_pSavedNext)
    {
        pNode->m_pNext = pNode->m_pSavedNext;
        pNode->m_pPrevious = pNode->m_pSavedPrevious;
        if (pNode == pLast)
            break;
    }
}

void CollisionPool::collideWithHeightMap()
{
    // Skipped when the pool has no height-map interaction or the engine has no height map.
    // Otherwise each live hull is handed over with the pool's interaction type.
    HeightMap* pHeightMap = m_pEngine->GetHeightMap();
    if (m_eHeightMapInteraction == InteractionType::eNone || pHeightMap == nullptr)
        return;
    for (ProjectedHull* pNode = m_head.m_pNext; pNode != nullptr; pNode = pNode->m_pNext)
        CollisionDetector::testHeightMap(*pNode->m_pHull, *pHeightMap, m_eHeightMapInteraction);
}

void CollisionPool::clearResolveFlags()
{
    // Clears the flags that CollisionDetector::test sets; run before the sweeps so
    // checkResolveFlags sees only this iteration's contacts.
    for (ProjectedHull* pNode = m_head.m_pNext; pNode != nullptr; pNode = pNode->m_pNext)
        pNode->m_pHull->SetHitThisIteration(false);
}

void CollisionPool::checkResolveFlags()
{
    for (ProjectedHull* pNode = m_head.m_pNext; pNode != nullptr; pNode = pNode->m_pNext)
    {
        // A particle left untouched this iteration takes its current position as its reference; a
        // hit particle keeps its old one.
        if (!pNode->m_pHull->WasHitThisIteration())
        {
            Particle& particle = ParticleOf(*pNode);
            particle.m_vReferencePosition = particle.m_vPosition;
        }
    }
}

AbstractHull* CollisionPool::Trace(Vector3 start, Vector3 end, Vector3& hit)
{
    // The result is the first enabled hull in list order whose ray test hits, not necessarily the
    // nearest along the ray, and hit holds what that test wrote. Without any hit, hit is set to
    // end.
    for (ProjectedHull* pNode = m_head.m_pNext; pNode != nullptr; pNode = pNode->m_pNext)
        if (pNode->m_pHull->IsEnabled() && pNode->m_pHull->intersectsRay(start, end, hit))
            return pNode->m_pHull;
    hit = end;
    return nullptr;
}

void CollisionPool::Draw(const Vector2& offset)
{
    // Disabled hulls are not drawn, and every hull gets the pool's colour.
    for (ProjectedHull* pNode = m_head.m_pNext; pNode != nullptr; pNode = pNode->m_pNext)
        if (pNode->m_pHull->IsEnabled())
            pNode->m_pHull->Draw(offset, m_uColour);
}

Rectangle CollisionPool::GetBoundingBox()
{
    // An empty pool yields a default rectangle. Fresh projections are read from every live hull,
    // enabled or not, rather than the cached intervals.
    ProjectedHull* pFirst = m_head.m_pNext;
    if (pFirst == nullptr)
        return Rectangle();
    const Interval firstX = pFirst->m_pHull->GetProjectionX();
    const Interval firstY = pFirst->m_pHull->GetProjectionY();
    Rectangle box(firstX.min, firstY.min, firstX.max, firstY.max);
    for (ProjectedHull* pNode = pFirst->m_pNext; pNode != nullptr; pNode = pNode->m_pNext)
    {
        const Interval x = pNode->m_pHull->GetProjectionX();
        const Interval y = pNode->m_pHull->GetProjectionY();
        box.Include(Rectangle(x.min, y.min, x.max, y.max));
    }
    return box;
}

bool CollisionPool::collidesWithHull(AbstractHull& hull)
{
    // Projects the pool first, which updates and re-sorts its hulls. Each pair goes straight to
    // the shape test, so test()'s enabled, owner and y checks do not apply; any hit answers true.
    projectPool();
    for (ProjectedHull* pNode = m_head.m_pNext; pNode != nullptr; pNode = pNode->m_pNext)
        if (hull.collide(*pNode->m_pHull).m_bHit)
            return true;
    return false;
}
} // namespace il
