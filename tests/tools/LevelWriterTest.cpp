/*
 * Checks each LevelWriter call against hand-written text. One shared arena, path set and two
 * geometry shapes feed a table of cases, and each case makes its own writer with the case's line
 * ending, calls one writer method and compares the full text.
 */
#include "tools/formats/LevelWriter.h"

#include <gtest/gtest.h>

namespace
{
// Each element kind pinned by hand-written text: the element id (the hash of the
// type name), the payload in its field order, one record per line, lines ending in
// LF or CR-LF.
TEST(LevelWriter, WritesEachElementKindInItsFieldOrder)
{
    formats::LevelArena arena;
    arena.name = "Room";
    arena.id = 7;
    arena.left = 0;
    arena.right = 320;
    arena.top = -10;
    arena.bottom = 240;
    // Each agent's text puts its property count after the third field: {…, "Door", 0, 10, 20, one
    // property} becomes "Door 0 1 10 20" followed by the property.
    arena.agents = {{0xCF4E0D38u, "Door", 0, 10, 20, {{0x760076C6u, 3}}},
                    {0xCF4E0D38u, "Bed", 5, -4, 8, {{5863474u, 42}, {262739357u, 1}}}};
    // In the arena line "2 3 2 3", the 3s agree with the total of agent properties (1 + 2) and of
    // action entries (2 + 1); the line " 2 1" holds each action list's own length.
    arena.actionLists = {{{0, 0x760076C6u, 4}, {1, 0xFB7573ACu, 0}}, {{1, 5863474u, -7}}};

    formats::LevelPaths paths;
    // Expected as the path count 1, then " 2" points of six numbers each, then " 1" pair, "5 77".
    paths.paths = {{{{0, 0, 1, 0, 0, 0}, {10, 0, 1, 0, 5, 10}}, {{5, 77}}}};

    formats::LevelGeometry edge;
    edge.name = "Edge";
    edge.id = 4;
    edge.kind = 1;
    edge.lineValue = 12;
    // The kind-1 shape writes its line value 12 after the kind; the kind-0 Box case writes no such
    // field ("Box 0 0 1").
    edge.shapes = {{{0, 0}, {10, 0}, {10, 5}}};
    formats::LevelGeometry box;
    box.name = "Box";
    box.shapes = {{{0, 0}, {10, 0}, {10, 5}, {0, 5}}};

    // Captureless generic lambdas convert to this function-pointer type, each deducing the five
    // fixture parameters and ignoring those it does not use.
    const struct
    {
        const char* name;
        void (*write)(formats::LevelWriter&, const formats::LevelArena&, const formats::LevelPaths&,
                      const formats::LevelGeometry&, const formats::LevelGeometry&);
        bool crlf;
        const char* text;
    } cases[] = {
        {"Arena", [](auto& w, auto& a, auto&, auto&, auto&) { w.Arena("Arena", a); }, false,
         "215447628 Room 7 0 320 -10 240 2 3 2 3\n"
         "3477998904 Door 0 1 10 20 1979741894 3\n"
         "3477998904 Bed 5 2 -4 8 5863474 42 262739357 1\n"
         " 2 1\n"
         " 0 1979741894 4\n"
         " 1 4218778540 0\n"
         " 1 5863474 -7\n"},
        {"Global", [](auto& w, auto&, auto&, auto&, auto&) { w.Arena("Global", formats::LevelArena()); }, true,
         "3042847670 Arena 0 0 0 0 0 0 0 0 0\r\n\r\n"},
        {"Path", [](auto& w, auto&, auto& p, auto&, auto&) { w.Paths(p); }, false,
         "2089458130 Paths 0 1\n 2\n 0 0 1 0 0 0\n 10 0 1 0 5 10\n 1\n 5 77\n"},
        {"StringTable",
         [](auto& w, auto&, auto&, auto&, auto&) {
             w.Strings({"Lines", 2, {"Hello there", "Bye"}});
         },
         true, "3449638820 Lines 2 2\r\nHello there\r\nBye\r\n"},
        {"Wall lines", [](auto& w, auto&, auto&, auto& e, auto&) { w.Geometry("Wall", e); }, false,
         "2089709429 Edge 4 1 12 1\n 3 0 0 10 0 10 5\n"},
        {"Wall shapes", [](auto& w, auto&, auto&, auto&, auto& b) { w.Geometry("Wall", b); }, false,
         "2089709429 Box 0 0 1\n 4 0 0 10 0 10 5 0 5\n"},
    };
    for (const auto& c : cases)
    {
        // A fresh writer per case keeps text from an earlier case out of the comparison, and crlf
        // chooses between LF and CR-LF line endings.
        formats::LevelWriter writer(c.crlf);
        c.write(writer, arena, paths, edge, box);
        EXPECT_EQ(writer.Text(), c.text) << c.name;
    }
}
} // namespace
