#pragma once
// Button artwork for the UI tests: a resource "Button" whose state sequences each have
// two frames with a 40x20 "Hotspot0" (and bounds) rectangle at the button's position,
// and a full-screen background "Backdrop" with an "Idle" sequence. Written at test
// time into a temporary title folder.
#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "tests/support/AnimFixture.h"

#include <string>
#include <vector>

namespace uitest
{
const char* const STATES[] = {"Active", "Inactive", "Select", "Trigger", "Activate", "Prompt", "Idle"};

inline formats::AnimSequence SequenceWithRect(const char* name, formats::AnimRect rect)
{
    formats::AnimSequence sequence = testsupport::TileSequence(il::HashString(name), 2);
    sequence.rects = {{il::HashLiteral("Hotspot0"), {rect, rect}}, {il::AnimFile::BOUNDS_RECT, {rect, rect}}};
    return sequence;
}

// Writes both resources; the folder must outlive their loading.
inline void SaveButtonArt(const testsupport::AnimFolder& folder)
{
    std::vector<formats::AnimSequence> states;
    for (const char* state : STATES)
        states.push_back(SequenceWithRect(state, {0, 0, 40, 20}));
    folder.Save("Button", testsupport::TileResource(states));
    folder.Save("Backdrop", testsupport::TileResource({SequenceWithRect("Idle", {0, 0, 320, 240})}));
}
} // namespace uitest
