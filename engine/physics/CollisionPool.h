#pragma once
#include "engine/graphics/Rectangle.h"
#include "engine/physics/CollisionInfo.h"

#include <vector>

namespace il
{
class PhysicsEngine;

// A list node of a collision pool: one hull with its cached projections. Nodes come
// from the engine's node store and go back to it.
struct ProjectedHull
{
    // The sort key of the pool's list is the x interval's min.
    Interval m_xInterval;
    AbstractHull* m_pHull = nullptr;
    ProjectedHull* m_pNext = nullptr;
    ProjectedHull* m_pPrevious = nullptr;
    // The full list as of the last sort. While another pool sweeps this one it
    // prunes the live links; these rebuild them, and they always reach every node.
    ProjectedHull* m_pBackupNext = nullptr;
    ProjectedHull* m_pBackupPrevious = nullptr;
    Interval m_yInterval;
    // Scratch links of the height-ordered pass.
    ProjectedHull* m_pSavedNext = nullptr;
    ProjectedHull* m_pSavedPrevious = nullptr;
    // The particle's fixed flag when the hull joined the pool; restored after every
    // test of the height-ordered pass, which pins particles for a moment.
    bool m_bSavedFixed = false;
    bool m_bRemoved = false;
};

// The hulls of one kind in a scene (the walls, the player's body, the collectibles),
// kept in a list sorted by the left edge of their x projection. Every collision
// iteration the engine has each pool re-project the hulls that moved, re-sort, and
// sweep itself against the pools it interacts with (sweep and prune), handing each
// candidate pair to the detector. A stack pool orders candidates by height and pins
// the lower body of a pair while it is resolved.
//
// Owners add and remove hulls freely, also from notifiers inside the engine's step:
// during a step an added hull joins the list, and a removed hull leaves it, when the
// step ends (a removed hull is still tested until then, so its owner keeps it alive
// until the step returns). The pool map creates the pools and the engine steps them;
// the pool never owns its hulls.
class CollisionPool
{
public:
    CollisionPool(PhysicsEngine& engine, u32 colour, bool bStack);
    // Gives every node back to the engine's store: the engine must still exist.
    virtual ~CollisionPool();
    CollisionPool(const CollisionPool&) = delete;
    CollisionPool& operator=(const CollisionPool&) = delete;

    // Adding a hull twice gives it two nodes. With the engine's node store empty
    // the hull is refused and logged.
    void addHull(AbstractHull* pHull);
    void removeHull(AbstractHull* pHull);
    // Returns the nodes of removed hulls to the store and links the hulls added
    // during a step; the engine calls it when the step's additions and removals are
    // applied.
    void CollectGarbage();

    // One-way: this pool's hulls are the first hull of each test.
    void interactsWith(CollisionPool& other, InteractionType::eInteractionType type);
    void changeInteraction(CollisionPool& other, InteractionType::eInteractionType type);

    // The collision iteration, called by the engine: every pool is projected before
    // any pool collides.
    void projectPool();
    void collide();
    void collideWithHeightMap();
    void clearResolveFlags();
    void checkResolveFlags();

    void collideWithSelf(InteractionType::eInteractionType type);
    void collideWithOtherPool(CollisionPool& other, InteractionType::eInteractionType type);
    // The height-ordered pass over first and the nodes of last's list up to last.
    void YSortandCollide(ProjectedHull* pFirst, ProjectedHull* pLast, CollisionPool& poolA, CollisionPool& poolB,
                         InteractionType::eInteractionType type);

    // The first enabled hull in list order that the segment crosses; none: hit is
    // set to end.
    AbstractHull* Trace(Vector3 start, Vector3 end, Vector3& hit);
    bool collidesWithHull(AbstractHull& hull);

    // Debug outlines of the enabled hulls in the pool's colour; the physics engine's
    // debug drawing calls it.
    void Draw(const Vector2& offset);
    // (left, top, right, bottom) around every hull, enabled or not, from fresh
    // projections; all zero for an empty pool.
    Rectangle GetBoundingBox();

    u32 GetHullCount() const { return m_uHullCount; }
    bool IsStack() const { return m_bStack; }
    u32 GetColour() const { return m_uColour; }
    ProjectedHull* GetFirstNode() { return m_head.m_pNext; }

private:
    void Attach(ProjectedHull* pNode);
    void LinkFirst(ProjectedHull* pNode);
    void Unlink(ProjectedHull* pNode);
    void LinkPendingHulls();
    ProjectedHull* FindNode(const AbstractHull* pHull);
    void RestoreFromBackup();

    u32 m_uHullCount;
    bool m_bStack;
    PhysicsEngine* m_pEngine;
    u32 m_uColour;
    // Sentinel: never moved by the sorts, never tested.
    ProjectedHull m_head;
    std::vector<CollisionPool*> m_apInteractingPools;
    std::vector<InteractionType::eInteractionType> m_aeInteractionTypes;
    InteractionType::eInteractionType m_eHeightMapInteraction;
    // Hulls added during a step, in the order of their adding, chained through
    // their next links until the step ends.
    ProjectedHull* m_pPendingFirst;
    ProjectedHull* m_pPendingLast;
};

// Stable sort by ascending x min, by moving nodes back; linear on the nearly sorted
// lists of successive iterations.
void insertion_sort(ProjectedHull* pHead);
// The same with descending y max: lowest bottom edge on screen first.
void y_insertion_sort(ProjectedHull* pHead);
// Debug print of a list to standard output.
void printList(ProjectedHull* pNode);
} // namespace il
