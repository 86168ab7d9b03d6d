/*
 * Exercises CollisionDetector::test on pairs of box hulls, always passing poolA for the first hull
 * and poolB for the second through the DetectorTest fixture. The tests check what each side's
 * notifiers receive, which pairs are skipped because of owners or disabled hulls, and how the
 * interaction type decides between moving particles and notifying. They also cover the order in
 * which notifier chains run, how resolve handlers veto a contact, and where the point of
 * intersection lies. Journal, NamedLink and Veto are small probes: NamedLink appends its name to a
 * shared Journal, and Veto stores each contact it is offered and answers with bAllow.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/CollisionDetector.h"
#include "engine/physics/PhysicsEngine.h"

#include <gtest/gtest.h>

#include <string>

using namespace physicstest;

namespace
{
class DetectorTest : public ::testing::Test
{
protected:
    // No hull is ever added to poolA or poolB; they are only handed to the detector, so each
    // contact can name them as m_pSelfPool and m_pOtherPool.
    DetectorTest() : engine(Fixed(1), 16), poolA(engine, 0xFFFFFFFF, false), poolB(engine, 0x00FF00FF, false) {}

    // a always goes with poolA and b with poolB, so a contact seen from a has poolA as its own
    // pool and poolB as the other.
    void Test(il::AbstractHull& a, il::AbstractHull& b, il::InteractionType::eInteractionType type)
    {
        il::CollisionDetector::test(a, b, poolA, poolB, type);
    }

    il::PhysicsEngine engine;
    il::CollisionPool poolA;
    il::CollisionPool poolB;
    // Boxes given ownerA and ownerB have different owners, which SkipRules shows a contact needs
    // unless both hulls allow same-owner collisions.
    Owner ownerA;
    Owner ownerB;
};

// Records the order in which notifier links and handlers of several hulls run.
struct Journal
{
    // Entries are joined with no separator, so one-character names turn the call order into a
    // string such as "21".
    void Note(const std::string& entry) { entries += entry; }
    std::string entries;
};

struct NamedLink
{
    // The link's context points back at this object and its callback forwards to OnContact;
    // clearing m_pContext afterwards makes the chain skip this link.
    NamedLink(Journal& journal, const char* name)
        : pJournal(&journal), pName(name), link{this, &il::HullCallback<NamedLink, &NamedLink::OnContact>, nullptr}
    {
    }

    void OnContact(const il::CollisionInfo&) { pJournal->Note(pName); }

    Journal* pJournal;
    const char* pName;
    il::CollisionNotifier link;
};

struct Veto
{
    // A copy of every offered contact is kept before answering; bAllow defaults to false, so a
    // default Veto refuses every contact.
    bool OnResolve(const il::CollisionInfo& info)
    {
        seen.push_back(info);
        return bAllow;
    }

    bool bAllow = false;
    std::vector<il::CollisionInfo> seen;
    // The handler's context is this object, so a Veto must stay at one address while a hull holds
    // its handler.
    il::ResolveHandler handler = {this, &il::ResolveHandlerCallback<Veto, &Veto::OnResolve>};
};

TEST_F(DetectorTest, EachSideSeesTheNormalTowardsTheOther)
{
    Box a(V3(0, 0), 10, 10, false, &ownerA);
    Box b(V3(8, 3), 10, 10, true, &ownerB);
    a.SetVelocity(V3(1, 0.5));
    Recorder recA, recB;
    a.hull.AddNotifier(&recA.link);
    b.hull.AddNotifier(&recB.link);
    Test(a.hull, b.hull, il::InteractionType::eNotify);

    ASSERT_EQ(recA.contacts.size(), 1u);
    ASSERT_EQ(recB.contacts.size(), 1u);
    const il::CollisionInfo& ra = recA.contacts[0];
    const il::CollisionInfo& rb = recB.contacts[0];
    // a spans [-5, 5] and b spans [3, 13], an overlap of 2; each side's normal points towards the
    // other. The depth is -2 for both because a leaves the overlap towards -x.
    EXPECT_EQ(ra.m_vNormal, V3(1, 0));
    EXPECT_EQ(rb.m_vNormal, V3(-1, 0));
    EXPECT_EQ(ra.m_fDepth, Fixed(-2));
    EXPECT_EQ(rb.m_fDepth, Fixed(-2));
    EXPECT_EQ(ra.m_vAxis, Vector2(Fixed(1), Fixed(0)));
    EXPECT_EQ(rb.m_vAxis, ra.m_vAxis);
    EXPECT_EQ(ra.m_pSelf, &a.hull);
    EXPECT_EQ(ra.m_pOther, &b.hull);
    EXPECT_EQ(ra.m_pSelfPool, &poolA);
    EXPECT_EQ(ra.m_pOtherPool, &poolB);
    EXPECT_EQ(rb.m_pSelf, &b.hull);
    EXPECT_EQ(rb.m_pSelfPool, &poolB);
    // Each side reports its own velocity: b is fixed and was never given one, so its contact
    // carries zero.
    EXPECT_EQ(ra.m_vVelocity, V3(1, 0.5));
    EXPECT_EQ(rb.m_vVelocity, Vector3());
    EXPECT_EQ(ra.m_eType, il::InteractionType::eNotify);
    EXPECT_TRUE(ra.m_bHit);
    EXPECT_TRUE(a.hull.WasHitThisIteration());
    EXPECT_TRUE(b.hull.WasHitThisIteration());
    // Once test returns, a is no longer notifying, so nothing can see a notification still in
    // progress.
    EXPECT_FALSE(a.hull.IsNotifying());

    // From the right, the depth is positive and the normals turn round.
    recA.contacts.clear();
    // d spans [-13, -3], so a again overlaps by 2 but leaves towards +x: the depth becomes +2 and
    // a's normal points at d, along -x.
    Box d(V3(-8, 3), 10, 10, true, &ownerB);
    Test(a.hull, d.hull, il::InteractionType::eNotify);
    ASSERT_EQ(recA.contacts.size(), 1u);
    EXPECT_EQ(recA.contacts[0].m_fDepth, Fixed(2));
    EXPECT_EQ(recA.contacts[0].m_vNormal, V3(-1, 0));
}

TEST_F(DetectorTest, SkipRules)
{
    // A contact needs both hulls enabled, plus either two different non-null owners or same-owner
    // collisions allowed by both hulls. Two null owners count as one shared owner.
    const struct
    {
        const char* name;
        bool bSameOwner, bNullOwners, bAllowA, bAllowB, bEnabledA, bEnabledB;
        bool bExpectedContact;
    } cases[] = {
        {"different owners", false, false, false, false, true, true, true},
        {"same owner", true, false, false, false, true, true, false},
        {"same owner, one allows", true, false, true, false, true, true, false},
        {"same owner, both allow", true, false, true, true, true, true, true},
        {"no owners count as the same", false, true, false, false, true, true, false},
        {"a disabled", false, false, false, false, false, true, false},
        {"b disabled", false, false, false, false, true, false, false},
    };
    for (const auto& c : cases)
    {
        il::RTTIBase* pOwnerA = c.bNullOwners ? nullptr : &ownerA;
        il::RTTIBase* pOwnerB = c.bNullOwners ? nullptr : (c.bSameOwner ? &ownerA : &ownerB);
        Box a(V3(0, 0), 10, 10, false, pOwnerA);
        Box b(V3(8, 0), 10, 10, false, pOwnerB);
        a.hull.SetCollidesWithSameOwner(c.bAllowA);
        b.hull.SetCollidesWithSameOwner(c.bAllowB);
        a.hull.SetEnabled(c.bEnabledA);
        b.hull.SetEnabled(c.bEnabledB);
        Recorder rec;
        a.hull.AddNotifier(&rec.link);
        Test(a.hull, b.hull, il::InteractionType::eResolveAndNotify);
        EXPECT_EQ(rec.contacts.size(), c.bExpectedContact ? 1u : 0u) << c.name;
        // Under eResolveAndNotify, a moves and is marked hit only in the cases that make a
        // contact, so a skipped pair is never marked hit.
        EXPECT_EQ(a.particle.m_vPosition != V3(0, 0), c.bExpectedContact) << c.name;
        EXPECT_EQ(a.hull.WasHitThisIteration(), c.bExpectedContact) << c.name;
    }
}

TEST_F(DetectorTest, InteractionTypes)
{
    const struct
    {
        il::InteractionType::eInteractionType type;
        bool bMoves, bNotifies;
    } cases[] = {
        {il::InteractionType::eResolve, true, false},
        {il::InteractionType::eNotify, false, true},
        {il::InteractionType::eResolveAndNotify, true, true},
    };
    for (const auto& c : cases)
    {
        Box a(V3(0, 0), 10, 10, false, &ownerA);
        Box b(V3(8, 0), 10, 10, false, &ownerB);
        Journal journal;
        NamedLink linkA(journal, "a");
        NamedLink linkB(journal, "b");
        a.hull.AddNotifier(&linkA.link);
        b.hull.AddNotifier(&linkB.link);
        Test(a.hull, b.hull, c.type);
        // The overlap of 2 is split between two unfixed boxes, so a moves from 0 to -1 and b from
        // 8 to 9; eNotify leaves both where they were.
        EXPECT_EQ(a.particle.m_vPosition == V3(-1, 0), c.bMoves) << c.type;
        EXPECT_EQ(b.particle.m_vPosition == V3(9, 0), c.bMoves) << c.type;
        // a's chain first, then b's.
        EXPECT_EQ(journal.entries, c.bNotifies ? "ab" : "") << c.type;
    }
}

TEST_F(DetectorTest, NotifierChainRunsNewestFirstAndSkipsEmptyContexts)
{
    Box a(V3(0, 0), 10, 10, false, &ownerA);
    Box b(V3(8, 0), 10, 10, false, &ownerB);
    Journal journal;
    // Links are added as first, silent, second. The chain runs the newest first and passes over
    // silent, whose context is null, which gives "21".
    NamedLink first(journal, "1");
    NamedLink second(journal, "2");
    NamedLink silent(journal, "x");
    silent.link.m_pContext = nullptr;
    a.hull.AddNotifier(&first.link);
    a.hull.AddNotifier(&silent.link);
    a.hull.AddNotifier(&second.link);
    Test(a.hull, b.hull, il::InteractionType::eNotify);
    EXPECT_EQ(journal.entries, "21");
}

TEST_F(DetectorTest, VetoStopsResolutionAndNotification)
{
    const struct
    {
        const char* name;
        bool bHandlerA, bAllowA, bHandlerB, bAllowB;
        bool bExpectedContact;
        size_t expectedSeenByB;
    } cases[] = {
        {"b vetoes", true, true, true, false, false, 1},
        {"a vetoes: b is not asked", true, false, true, true, false, 0},
        {"both allow", true, true, true, true, true, 1},
        {"only b has a handler and allows", false, false, true, true, true, 1},
    };
    // a's handler is asked first and a refusal stops there, so b's handler is not asked. A hull
    // with no handler does not block the contact, as the last case shows.
    for (const auto& c : cases)
    {
        Box a(V3(0, 0), 10, 10, false, &ownerA);
        Box b(V3(8, 0), 10, 10, false, &ownerB);
        Veto vetoA, vetoB;
        vetoA.bAllow = c.bAllowA;
        vetoB.bAllow = c.bAllowB;
        if (c.bHandlerA)
            a.hull.SetResolveHandler(&vetoA.handler);
        if (c.bHandlerB)
            b.hull.SetResolveHandler(&vetoB.handler);
        Recorder recA, recB;
        a.hull.AddNotifier(&recA.link);
        b.hull.AddNotifier(&recB.link);
        Test(a.hull, b.hull, il::InteractionType::eResolveAndNotify);
        // Both hulls count as hit before any veto.
        EXPECT_TRUE(a.hull.WasHitThisIteration()) << c.name;
        EXPECT_TRUE(b.hull.WasHitThisIteration()) << c.name;
        EXPECT_EQ(recA.contacts.size(), c.bExpectedContact ? 1u : 0u) << c.name;
        EXPECT_EQ(recB.contacts.size(), c.bExpectedContact ? 1u : 0u) << c.name;
        EXPECT_EQ(a.particle.m_vPosition != V3(0, 0), c.bExpectedContact) << c.name;
        ASSERT_EQ(vetoB.seen.size(), c.expectedSeenByB) << c.name;
        if (c.expectedSeenByB != 0)
        {
            // b's handler sees the contact from b's side, with b as m_pSelf.
            EXPECT_EQ(vetoB.seen[0].m_pSelf, &b.hull) << c.name;
        }
    }
}

TEST_F(DetectorTest, NotifiersSeeTheStateOfTheDetection)
{
    Box a(V3(0, 0), 10, 10, false, &ownerA);
    // b is fixed, so a alone takes the full overlap of 2 and ends at x = -2. The recorded velocity
    // is still (2, 0), the value from before resolution changed it.
    Box b(V3(8, 0), 10, 10, true, &ownerB);
    a.SetVelocity(V3(2, 0));
    Recorder rec;
    a.hull.AddNotifier(&rec.link);
    Test(a.hull, b.hull, il::InteractionType::eResolveAndNotify);
    ASSERT_EQ(rec.contacts.size(), 1u);
    EXPECT_EQ(rec.contacts[0].m_vVelocity, V3(2, 0)); // before the bounce
    EXPECT_EQ(a.particle.m_vPosition, V3(-2, 0));
}

TEST_F(DetectorTest, PointOfIntersection)
{
    Box a(V3(0, 0, 3), 10, 10, false, &ownerA);
    Box b(V3(8, 2, 5), 10, 10, false, &ownerB);
    Recorder rec;
    a.hull.AddNotifier(&rec.link);
    Test(a.hull, b.hull, il::InteractionType::eNotify);
    ASSERT_EQ(rec.contacts.size(), 1u);
    // The middle of the overlap [3, 5] x [-3, 5]: along the axis (1, 0) b spans
    // [3, 13] and a leaves it by +2, so 3 + 1; along the perpendicular (0, -1) b
    // spans [-7, 3] and a leaves it by -8, so 3 - 4 = -1, which is y = 1. z: the
    // nearer of 3 and 5, minus 1.
    EXPECT_EQ(il::CollisionDetector::getPointOfIntersection(rec.contacts[0]), V3(4, 1, 2));
}
} // namespace
