/*
 * Checks three engine core pieces with GoogleTest: the djb2 string hash in its string, literal,
 * buffer and appending forms; the RTTI records that link each registered class to its parent's
 * record; and the event source that calls its listeners. The hash cases fix exact values, so any
 * change to the hash changes every stored id. The RTTI test builds a three-level class chain in
 * which the lowest class has no record of its own. The event tests log each call as name:type, so
 * the order and count of calls can be compared.
 */
#include "engine/core/Event.h"
#include "engine/core/RTTI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// djb2 starts at 5381 and does hash * 33 + byte for each byte. So "a" gives 5381 * 33 + 97 =
// 177670. "\xE9" gives 177573 + 233 = 177806, which shows that bytes count as unsigned.
TEST(Hash, Djb2Values)
{
    const struct
    {
        const char* name;
        il::u32 expected;
    } cases[] = {
        {"", 5381},
        {"a", 177670},
        {"abc", 193485963},
        {"Arena", 215447628},
        {"Agent", 215052340},
        {"RefPoint", 2069362188},
        {"CurrentSequence", 0xB88B88E1},
        {"\xE9", 177806},
        {"enable", 0xFB7573ACu},
        {"id", 5863474},
        {"index", 262739357},
    };
    for (const auto& c : cases)
    {
        // Both hash forms must agree on every case, and the name is streamed so that a failure
        // shows which case it was.
        EXPECT_EQ(il::HashString(c.name), c.expected) << c.name;
        EXPECT_EQ(il::HashLiteral(c.name), c.expected) << c.name;
    }
}

TEST(Hash, BuffersAndAppending)
{
    // An empty buffer leaves the seed unchanged. Bytes after a NUL still count, unlike in a C
    // string.
    EXPECT_EQ(il::HashBuffer(nullptr, 0), 5381u);
    const unsigned char withNul[] = {'a', 0, 'b'};
    EXPECT_NE(il::HashBuffer(withNul, 3), il::HashString("a"));
    EXPECT_EQ(il::HashBuffer(withNul, 1), il::HashString("a"));
    // Appending continues from a finished hash as if the extra bytes had been part of the string.
    EXPECT_EQ(il::HashBufferAppend(il::HashString("ab"), reinterpret_cast<const unsigned char*>("cd"), 2),
              il::HashString("abcd"));
    EXPECT_EQ(il::HashAppend(5381u, 'a'), 177670u);
    EXPECT_EQ(il::HashAppend(il::HashString("Body"), '0'), il::HashString("Body0"));
    EXPECT_EQ(il::HashAppend(il::HashString("Hot"), "spot1"), il::HashString("Hotspot1"));
    EXPECT_EQ(il::HashAppend(5381u, static_cast<char>(0xE9)), 177806u);
}

class Base : public il::RTTIBase
{
    IL_DECLARE_RTTI
};
class Derived : public Base
{
    IL_DECLARE_RTTI
};
class Unregistered : public Derived
{
};
IL_DEFINE_RTTI(Base, "Base", il::RTTIBase)
IL_DEFINE_RTTI(Derived, "Derived", Base)

TEST(TypeRecords, IsAWalksTheParentChain)
{
    const Derived derived;
    const Unregistered unregistered;
    const Base base;
    EXPECT_EQ(il::RTTIBase::typeInfo.id, 0u);
    EXPECT_EQ(Derived::typeInfo.id, il::HashString("Derived"));
    EXPECT_STREQ(Derived::typeInfo.name, "Derived");
    EXPECT_EQ(Derived::typeInfo.parent, &Base::typeInfo);

    EXPECT_TRUE(il::IsKindOf<Base>(&derived));
    EXPECT_TRUE(il::IsKindOf<il::RTTIBase>(&derived));
    EXPECT_FALSE(il::IsKindOf<Derived>(&base));
    // A class without its own record answers its nearest base's record.
    EXPECT_EQ(unregistered.GetTypeInfo(), &Derived::typeInfo);
    EXPECT_TRUE(il::IsKindOf<Derived>(&unregistered));
    EXPECT_FALSE(il::IsKindOf<Base>(nullptr));
    // Only ids are compared, not addresses.
    const il::TypeInfo lookalike = {il::HashString("Base"), nullptr, "other"};
    EXPECT_TRUE(il::IsKindOf(derived.GetTypeInfo(), lookalike));
}

struct Source : il::EventSource<Source>
{
    // Sends one event with the given type and 0 in the second EventData field.
    void Fire(il::u32 type) { FireEvent(this, il::EventData{type, 0}); }
};

struct RecordingListener : il::EventListener<Source>
{
    RecordingListener(std::vector<std::string>& log, const char* name) : m_log(log), m_name(name) {}
    void OnEventOccurred(Source* source, const il::EventData* data) override
    {
        m_log.push_back(m_name + ":" + std::to_string(data->m_uType));
        // Lets a test change the listener list from inside a callback.
        if (m_onEvent)
            m_onEvent(source);
    }
    std::vector<std::string>& m_log;
    std::string m_name;
    std::function<void(Source*)> m_onEvent;
};

TEST(Events, ListenersChangedDuringARoundStillHearIt)
{
    std::vector<std::string> log;
    Source source;
    RecordingListener a(log, "a"), b(log, "b"), c(log, "c");
    source.AddListener(&a);
    source.AddListener(&b);
    a.m_onEvent = [&](Source* s)
    {
        s->RemoveListener(&b); // b was registered when the round began: still called
        s->AddListener(&c);    // c joins from the next round
    };
    source.Fire(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1"}));

    log.clear();
    a.m_onEvent = nullptr;
    // Now b is gone and c has been added, so a and c hear the second round, in the order they were
    // added.
    source.Fire(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "c:2"}));
}

TEST(Events, DuplicatesAreCalledTwiceAndRemovedOneAtATime)
{
    std::vector<std::string> log;
    Source source;
    RecordingListener a(log, "a");
    source.AddListener(&a);
    source.AddListener(&a);
    source.Fire(0);
    EXPECT_EQ(log.size(), 2u);
    // One removal takes out only one of the two entries, so the next event reaches a once.
    source.RemoveListener(&a);
    log.clear();
    source.Fire(0);
    EXPECT_EQ(log.size(), 1u);
}
} // namespace
