#pragma once
// The five sea animals of the surfing activity, ordered by size, smallest first: the
// size questions rely on that order. Their names build every asset, sequence, point
// and sound name the activity uses. The helpers have internal linkage, so each source
// file that uses them has its own copy.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"

#include <string>

namespace game
{
namespace A1Animals
{
enum Animals : il::u32
{
    Pelican = 0,
    SeaTurtle = 1,
    SeaLion = 2,
    SailFish = 3,
    Dolphin = 4,
};

static constexpr il::u32 ANIMAL_COUNT = 5;

// Any value outside the five gives "SeaTurtle".
static inline std::string GetAnimalString(Animals animal)
{
    static const char* const NAMES[ANIMAL_COUNT] = {"Pelican", "SeaTurtle", "SeaLion", "SailFish", "Dolphin"};
    return animal < ANIMAL_COUNT ? NAMES[animal] : NAMES[SeaTurtle];
}

// The tile-animation data of the animal.
static inline std::string GetAnimalAssetName(Animals animal) { return "A1_" + GetAnimalString(animal); }

// How large the animal is drawn (16.16); natural size for an unknown value.
static inline il::Fixed GetAnimalScale(Animals animal)
{
    static const il::s32 RAW[ANIMAL_COUNT] = {0xCCCC, 0x11999, 0x10000, 0x11999, 0x13333};
    return il::Fixed::FromRaw(animal < ANIMAL_COUNT ? RAW[animal] : 0x10000);
}

// The pelican flies above the water ("Fly" points); the others swim ("Swim" points).
static inline bool Flies(Animals animal) { return animal == Pelican; }
} // namespace A1Animals
} // namespace game
