/*
 * Checks the global settings registry through its public calls. Registration stores every value,
 * bound and step as a raw 16.16 word, puts the bounds in order and derives a step when none is
 * given. Categories iterate in name order, while settings inside a category keep their
 * registration order. Typed getters and setters each convert the one stored word their own way:
 * setters neither clamp nor reject, unknown names read as zero and sets to them are ignored. SetUp
 * makes a fresh registry with Create and TearDown removes it with Destroy, so no registration
 * carries over from one test to the next.
 */
#include "engine/core/Settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// One whole unit as a raw 16.16 word; expected raw values are written as multiples of it, so 10 *
// ONE is 655360.
const il::s32 ONE = 0x10000;

class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        il::Settings::Create();
        settings = il::Settings::s_pSettings;
    }
    void TearDown() override { il::Settings::Destroy(); }

    // Looks a setting up by name through the registry; the EXPECT_NE reports which name was not
    // found.
    il::Setting& Get(const char* name)
    {
        il::Setting* setting = settings->Find(name);
        EXPECT_NE(setting, nullptr) << name;
        return *setting;
    }

    il::Settings* settings = nullptr;
};

// One expected registration outcome, with every number given as a raw 16.16 word.
struct Stored
{
    const char* name;
    il::SettingKind::eSettingKind kind;
    il::s32 value, min, max, step;
};

// Compares kind, value, bounds and step by raw word; SCOPED_TRACE tags any failure with the
// setting's name, because the caller checks many settings in one loop.
void ExpectStored(const il::Setting& setting, const Stored& expected)
{
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(setting.GetKind(), expected.kind);
    EXPECT_EQ(setting.GetValue().GetRaw(), expected.value);
    EXPECT_EQ(setting.GetMin().GetRaw(), expected.min);
    EXPECT_EQ(setting.GetMax().GetRaw(), expected.max);
    EXPECT_EQ(setting.GetStep().GetRaw(), expected.step);
}

TEST_F(SettingsTest, RegistrationConvertsOrdersRangesAndDerivesSteps)
{
    const std::string global = "1.Global";
    // An explicit positive step is kept as given: 5 is stored as 5 * ONE.
    settings->RegisterU32("Sound Duck Amount", 10, 0, 100, 5, global, nullptr);
    // Step 0 asks for a derived step: (10 - 1) / 10 gives 0.9, which an integer kind raises to one
    // whole unit.
    settings->RegisterU32("Sound Duck Step", 4, 1, 10, 0, global, nullptr);
    // Min 10 and max 0 are stored swapped, as 0 and 10, and the derived step is 10 / 10 = 1.
    settings->RegisterU32("Reversed", 5, 10, 0, 0, global, nullptr);
    // A zero-width integer range still gets a step of one unit.
    settings->RegisterS32("Empty Range", 7, 3, 3, 0, global, nullptr);
    // The test expects a negative step on an integer kind to be stored as its magnitude, 3.
    settings->RegisterS32("Negative Step", -2, -5, 5, -3, global, nullptr);
    // Value 50 lies outside -10..10 and is still stored as given.
    settings->RegisterS16("Out Of Range", 50, -10, 10, 2, global, nullptr);
    // Derived step is 1000 / 10 = 100.
    settings->RegisterU16("Wide", 0, 0, 1000, 0, global, nullptr);
    // A Real with an empty range keeps a derived step of 0; it is not raised to one unit as the
    // integer kinds are.
    settings->RegisterReal("Real Empty", il::Fixed(2.5), il::Fixed(1), il::Fixed(1), il::Fixed(), global, nullptr);
    // A Real keeps its negative step of -0.25 unchanged.
    settings->RegisterReal("Real Negative", il::Fixed(0.5), il::Fixed(0), il::Fixed(1), il::Fixed(-0.25), global,
                           nullptr);
    // Bounds 1 and 0 are swapped to 0..1, and the derived step is one tenth of 0x10000, truncated
    // to 6553.
    settings->RegisterReal("Real Tenth", il::Fixed(), il::Fixed(1), il::Fixed(0), il::Fixed(), global, nullptr);
    // A Bool takes no bounds; it is stored with range 0..1, step 1, and true as one unit.
    settings->RegisterBool("Flag", true, global, nullptr);
    // Char bounds 'z' and 'a' are swapped, and the given step of 7 is stored as one unit.
    settings->RegisterChar("Letter", 'A', 'z', 'a', 7, global, nullptr);
    // Char 200 is stored as 200 * ONE rather than a negative number, so the char is read as
    // unsigned.
    settings->RegisterChar("High Char", static_cast<char>(200), 0, static_cast<char>(255), 0, global, nullptr);

    const Stored expected[] = {
        {"Sound Duck Amount", il::SettingKind::eU32, 10 * ONE, 0, 100 * ONE, 5 * ONE},
        {"Sound Duck Step", il::SettingKind::eU32, 4 * ONE, ONE, 10 * ONE, ONE}, // 0.9 raised to 1.0
        {"Reversed", il::SettingKind::eU32, 5 * ONE, 0, 10 * ONE, ONE},
        {"Empty Range", il::SettingKind::eS32, 7 * ONE, 3 * ONE, 3 * ONE, ONE},
        {"Negative Step", il::SettingKind::eS32, -2 * ONE, -5 * ONE, 5 * ONE, 3 * ONE},
        {"Out Of Range", il::SettingKind::eS16, 50 * ONE, -10 * ONE, 10 * ONE, 2 * ONE}, // value not clamped
        {"Wide", il::SettingKind::eU16, 0, 0, 1000 * ONE, 100 * ONE},
        {"Real Empty", il::SettingKind::eReal, ONE * 5 / 2, ONE, ONE, 0},
        {"Real Negative", il::SettingKind::eReal, ONE / 2, 0, ONE, -ONE / 4},
        {"Real Tenth", il::SettingKind::eReal, 0, 0, ONE, 6553}, // 1.0 / 10, truncated
        {"Flag", il::SettingKind::eBool, ONE, 0, ONE, ONE},
        {"Letter", il::SettingKind::eChar, 'A' * ONE, 'a' * ONE, 'z' * ONE, ONE},
        {"High Char", il::SettingKind::eChar, 200 * ONE, 0, 255 * ONE, ONE},
    };
    for (const Stored& e : expected)
        ExpectStored(Get(e.name), e);
}

// Categories are visited in sorted name order, whatever order they were first used in, and
// settings inside a category keep registration order.
TEST_F(SettingsTest, CategoriesAreOrderedByNameAndKeepRegistrationOrder)
{
    settings->RegisterBool("c", false, "3.Surfing", nullptr);
    settings->RegisterBool("a", false, "1.Global", nullptr);
    settings->RegisterBool("d", false, "2.Debug", nullptr);
    settings->RegisterBool("b", false, "1.Global", nullptr);

    std::vector<std::string> names;
    // Builds "category/name" strings over the whole map, so one comparison checks both orders.
    for (const il::Settings::CategoryMap::value_type& category : settings->GetCategories())
        for (const il::Setting* setting : category.second)
            names.push_back(category.first + "/" + setting->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"1.Global/a", "1.Global/b", "2.Debug/d", "3.Surfing/c"}));

    // GetSetting indexes a category by registration position. Index 1 of 1.Global is b; index 2 is
    // past its two entries and gives null, as an unknown category does.
    EXPECT_STREQ(settings->GetSetting("1.Global", 1)->GetName(), "b");
    EXPECT_EQ(settings->GetSetting("1.Global", 2), nullptr);
    EXPECT_EQ(settings->GetSetting("9.Missing", 0), nullptr);
    EXPECT_EQ(settings->GetCategories().size(), 3u);
}

TEST_F(SettingsTest, FindTakesTheEarlierCategoryThenTheEarlierRegistration)
{
    settings->RegisterU32("Dup", 2, 0, 10, 1, "2.Debug", nullptr);
    settings->RegisterU32("Dup", 1, 0, 10, 1, "1.Global", nullptr);
    settings->RegisterU32("Dup", 3, 0, 10, 1, "1.Global", nullptr);
    EXPECT_EQ(settings->GetU32Value("Dup"), 1u);
    EXPECT_EQ(settings->Find("Dup"), settings->GetSetting("1.Global", 0));
    // A prefix of a name does not match.
    EXPECT_EQ(settings->Find("Du"), nullptr);

    // Names are compared by content, not by pointer.
    char copy[8];
    // A stack copy gives a different pointer holding the same text.
    strcpy(copy, "Dup");
    EXPECT_EQ(settings->Find(copy), settings->GetSetting("1.Global", 0));
}

// All getters read the same stored raw word. Integer getters take its whole part and narrow it to
// their own width: -1 reads as 4294967295 through U32 and 65535 through U16, and 0.5 reads as 0.
// GetBoolValue is true for any nonzero word, including -1 and 0.5, and an unregistered name reads
// as false or zero from every getter.
TEST_F(SettingsTest, GettersApplyTheirOwnConversionToTheStoredWord)
{
    settings->RegisterS32("Minus One", -1, -10, 10, 1, "1.Global", nullptr);
    settings->RegisterReal("Half", il::Fixed(0.5), il::Fixed(0), il::Fixed(1), il::Fixed(), "1.Global", nullptr);
    settings->RegisterChar("Letter", 'A', 0, 127, 1, "1.Global", nullptr);

    const struct
    {
        const char* name;
        bool asBool;
        il::s32 asReal;
        il::u32 asU32;
        il::s32 asS32;
        il::u16 asU16;
        il::s16 asS16;
        char asChar;
    } cases[] = {
        {"Minus One", true, -ONE, 4294967295u, -1, 65535, -1, static_cast<char>(0xFF)},
        {"Half", true, ONE / 2, 0, 0, 0, 0, 0},
        {"Letter", true, 'A' * ONE, 65, 65, 65, 65, 'A'},
        {"Never Registered", false, 0, 0, 0, 0, 0, 0},
    };
    // SCOPED_TRACE names the row, so a failing getter shows which setting it read.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(settings->GetBoolValue(c.name), c.asBool);
        EXPECT_EQ(settings->GetRealValue(c.name).GetRaw(), c.asReal);
        EXPECT_EQ(settings->GetU32Value(c.name), c.asU32);
        EXPECT_EQ(settings->GetS32Value(c.name), c.asS32);
        EXPECT_EQ(settings->GetU16Value(c.name), c.asU16);
        EXPECT_EQ(settings->GetS16Value(c.name), c.asS16);
        EXPECT_EQ(settings->GetCharValue(c.name), c.asChar);
    }
}

// Each setter overwrites the one stored word using its own conversion, whatever kind the setting
// was registered with. This U32 setting with range 0..10 accepts 99, -3, 1.25 and 233 without
// clamping or rounding.
TEST_F(SettingsTest, SettersStoreUnclampedInTheirOwnFormAndIgnoreUnknownNames)
{
    settings->RegisterU32("Level", 5, 0, 10, 1, "1.Global", nullptr);
    // Kept to show the cases really changed the word: the last case leaves 233 * ONE, not the
    // starting 5 * ONE.
    const il::s32 start = Get("Level").GetValue().GetRaw();

    const struct
    {
        const char* label;
        // A plain function pointer; the captureless lambdas below convert to it.
        void (*set)(il::Settings&);
        il::s32 stored;
    } cases[] = {
        {"U32 beyond max", [](il::Settings& s) { s.SetU32Value("Level", 99); }, 99 * ONE},
        {"S32 negative", [](il::Settings& s) { s.SetS32Value("Level", -3); }, -3 * ONE},
        {"U16", [](il::Settings& s) { s.SetU16Value("Level", 7); }, 7 * ONE},
        {"S16", [](il::Settings& s) { s.SetS16Value("Level", -1); }, -ONE},
        {"Bool true", [](il::Settings& s) { s.SetBoolValue("Level", true); }, ONE},
        {"Bool false", [](il::Settings& s) { s.SetBoolValue("Level", false); }, 0},
        {"Real", [](il::Settings& s) { s.SetRealValue("Level", il::Fixed(1.25)); }, ONE * 5 / 4},
        {"Char", [](il::Settings& s) { s.SetCharValue("Level", static_cast<char>(233)); }, 233 * ONE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The cases run in turn on the same setting, so each check sees only the write of that
        // case's setter.
        c.set(*settings);
        EXPECT_EQ(Get("Level").GetValue().GetRaw(), c.stored);
    }
    EXPECT_NE(start, Get("Level").GetValue().GetRaw());

    settings->SetU32Value("Unknown", 3); // does nothing, and no crash
    // The set to an unknown name did not register that name as a side effect.
    EXPECT_EQ(settings->Find("Unknown"), nullptr);
}

// Callback target that records every name it is called with and, when asked, sets the same setting
// again from inside the callback.
struct RecordingTarget
{
    std::vector<std::string> calls;
    il::SettingChangedNotifier* notifier = nullptr;
    bool setInside = false;

    // Matches the notifier's callback shape: an opaque target pointer and the setting's name.
    static void OnChanged(void* target, const char* name)
    {
        RecordingTarget* self = static_cast<RecordingTarget*>(target);
        self->calls.push_back(name);
        // The notifier's busy flag is expected to be set for the whole callback.
        EXPECT_TRUE(self->notifier->m_bBusy);
        if (self->setInside)
            il::Settings::s_pSettings->SetU32Value(name, 42); // stored, but no nested callback
    }
};

// The notifier fires only when a set changes the stored word, and it receives the registered name.
// Its busy flag blocks re-entry: a set made inside the callback is stored but does not call back
// again. The flag is clear again once the outer set returns.
TEST_F(SettingsTest, NotifierRunsOnceOnAChangeWithTheSettingsOwnName)
{
    RecordingTarget recorder;
    // Target, callback, and the busy flag starting cleared.
    il::SettingChangedNotifier notifier = {&recorder, &RecordingTarget::OnChanged, 0};
    recorder.notifier = &notifier;
    // The registration uses this array while the sets pass a separate literal with equal text; the
    // callback is expected to receive "Watched".
    static const char NAME[] = "Watched";
    settings->RegisterU32(NAME, 5, 0, 10, 1, "1.Global", &notifier);

    settings->SetU32Value("Watched", 5); // same value: no call
    EXPECT_TRUE(recorder.calls.empty());

    settings->SetU32Value("Watched", 6);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0], "Watched");
    EXPECT_FALSE(notifier.m_bBusy);

    recorder.setInside = true;
    // With setInside, the callback writes 42 during the change to 7. The record grows by only one
    // call, and the final value is the inner 42.
    settings->SetU32Value("Watched", 7);
    EXPECT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(settings->GetU32Value("Watched"), 42u);
    EXPECT_FALSE(notifier.m_bBusy);

    // A notifier without a target is never called.
    notifier.m_pTarget = nullptr;
    // With a null target the new value is still stored.
    settings->SetU32Value("Watched", 1);
    EXPECT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(settings->GetU32Value("Watched"), 1u);
}

// PrintValue writes a Bool as TRUE or FALSE, a Char as its character, a Real with six decimals and
// the integer kinds in decimal.
TEST_F(SettingsTest, PrintValueFormatsEachKind)
{
    settings->RegisterBool("Bool On", true, "1.Global", nullptr);
    settings->RegisterBool("Bool Off", false, "1.Global", nullptr);
    settings->RegisterChar("Char", 65, 0, 127, 1, "1.Global", nullptr);
    settings->RegisterReal("Real", il::Fixed(1.5), il::Fixed(0), il::Fixed(2), il::Fixed(), "1.Global", nullptr);
    settings->RegisterReal("Real Negative", il::Fixed(-0.25), il::Fixed(-1), il::Fixed(0), il::Fixed(), "1.Global",
                           nullptr);
    settings->RegisterS32("S32", -12, -20, 20, 1, "1.Global", nullptr);
    settings->RegisterU16("U16", 300, 0, 1000, 1, "1.Global", nullptr);

    const struct
    {
        const char* name;
        const char* text;
    } cases[] = {
        {"Bool On", "TRUE"}, {"Bool Off", "FALSE"},          {"Char", "A"},  {"Real", "1.500000"},
        {"S32", "-12"},      {"Real Negative", "-0.250000"}, {"U16", "300"},
    };
    for (const auto& c : cases)
    {
        char buffer[20];
        Get(c.name).PrintValue(buffer, sizeof(buffer));
        EXPECT_STREQ(buffer, c.text) << c.name;
    }

    // A Bool prints TRUE only for a positive word.
    il::Setting negativeBool("Neg", il::SettingKind::eBool, il::Fixed(-1), il::Fixed(), il::Fixed(1), il::Fixed(1),
                             nullptr);
    char buffer[20];
    // GetBoolValue read -1 as true in an earlier test, but PrintValue needs a positive word to
    // print TRUE.
    negativeBool.PrintValue(buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "FALSE");

    // The size bounds the text; an unknown kind writes nothing.
    char small[4];
    // A 4-byte buffer cuts 1.500000 to three characters plus the terminator.
    Get("Real").PrintValue(small, sizeof(small));
    EXPECT_STREQ(small, "1.5");
    il::Setting odd("Odd", static_cast<il::SettingKind::eSettingKind>(7), il::Fixed(1), il::Fixed(), il::Fixed(1),
                    il::Fixed(1), nullptr);
    strcpy(buffer, "kept");
    // Kind 7 is none of the printed kinds, so the buffer must keep its earlier contents.
    odd.PrintValue(buffer, sizeof(buffer));
    EXPECT_STREQ(buffer, "kept");
}

// Create keeps an existing registry and its registrations. Destroy deletes the registry and nulls
// the pointer, and does nothing when the pointer is already null. A later Create starts a new,
// empty registry.
TEST(SettingsLifecycle, CreateIsIdempotentAndDestroyClearsThePointer)
{
    il::Settings::Create();
    il::Settings* first = il::Settings::s_pSettings;
    first->RegisterBool("Kept", true, "1.Global", nullptr);
    il::Settings::Create();
    EXPECT_EQ(il::Settings::s_pSettings, first);
    EXPECT_TRUE(il::Settings::s_pSettings->GetBoolValue("Kept"));
    il::Settings::Destroy();
    EXPECT_EQ(il::Settings::s_pSettings, nullptr);
    il::Settings::Destroy(); // nothing to do
    il::Settings::Create();
    EXPECT_FALSE(il::Settings::s_pSettings->GetBoolValue("Kept")); // defaults are never kept
    il::Settings::Destroy();
}
} // namespace
