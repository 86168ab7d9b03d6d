/*
 * Holds the activity's clip ids. Fixed lines go straight into the members, while the animal names
 * come from one table indexed by the animal enum, which serves both the per-animal members and the
 * two lookup functions.
 */
#include "game/activities/a1/A1Dialogue.h"

namespace game
{
namespace
{
// The animal-name clips, by animal: mid-sentence, end plural, end singular. The sail
// fish has one end clip for both.
struct AnimalNames
{
    const char* mid;
    const char* endPlural;
    const char* end;
};

// Rows must follow the enum's order, Pelican to Dolphin, because both the constructor and the
// lookups index this table by the animal value.
const AnimalNames ANIMAL_NAMES[A1Animals::ANIMAL_COUNT] = {
    {"QUNA0127", "QUNA0132", "QUNA0137"}, // Pelican
    {"QUNA0129", "QUNA0134", "QUNA0139"}, // SeaTurtle
    {"QUNA0128", "QUNA0133", "QUNA0138"}, // SeaLion
    {"QUNA0126", "QUNA0131", "QUNA0131"}, // SailFish
    {"QUNA0125", "QUNA0130", "QUNA0135"}, // Dolphin
};
} // namespace

// The per-animal members are copied from the table, so changing a row changes those members and
// the lookups together.
A1Dialogue::A1Dialogue()
    : hint("QUNA0143"), invalidPress("QUNA0140"), quillaIntro1("QUQU0120A"), quillaIntro2("QUQU0121"),
      smallest("QUNA0113"), smallestRepeat("QUNA0113b"), largest("QUNA0114"), largestRepeat("QUNA0114b"),
      howManyStart("QUNA0115"), howManyRepeatStart("QUNA0115"), howManyEnd("QUNA0116"), moreStart("QUNA0117"),
      moreRepeat("QUNA0117b"), moreMiddle("QUNA0118"), fewerStart("QUNA0119"), fewerRepeat("QUNA0119b"),
      fewerMiddle("QUNA0120"), numberOpeningOne("QUNA0121"), numberOpeningMany("QUNA0122"),
      numberAfterMiddle("QUNA0123"), numberAfterRepeat("QUNA0121b"), numberBeforeMiddle("QUNA0124"),
      numberBeforeRepeat("QUNA0124b"), dolphinMid(ANIMAL_NAMES[A1Animals::Dolphin].mid),
      sailFishMid(ANIMAL_NAMES[A1Animals::SailFish].mid), pelicanMid(ANIMAL_NAMES[A1Animals::Pelican].mid),
      seaLionMid(ANIMAL_NAMES[A1Animals::SeaLion].mid), seaTurtleMid(ANIMAL_NAMES[A1Animals::SeaTurtle].mid),
      dolphinEndPlural(ANIMAL_NAMES[A1Animals::Dolphin].endPlural),
      sailFishEndPlural(ANIMAL_NAMES[A1Animals::SailFish].endPlural),
      pelicanEndPlural(ANIMAL_NAMES[A1Animals::Pelican].endPlural),
      seaLionEndPlural(ANIMAL_NAMES[A1Animals::SeaLion].endPlural),
      seaTurtleEndPlural(ANIMAL_NAMES[A1Animals::SeaTurtle].endPlural),
      dolphinEnd(ANIMAL_NAMES[A1Animals::Dolphin].end), sailFishEnd(ANIMAL_NAMES[A1Animals::SailFish].end),
      pelicanEnd(ANIMAL_NAMES[A1Animals::Pelican].end), seaLionEnd(ANIMAL_NAMES[A1Animals::SeaLion].end),
      seaTurtleEnd(ANIMAL_NAMES[A1Animals::SeaTurtle].end), trickLine1("QUQU0122"), trickLine2("QUQU0123"),
      correct1("QUQU0126"), correct2("QUQU0127"), correct3("QUQU0128"), correct4("QUQU0129"), wrong1("QUQU0130"),
      wrong2("QUQU0131"), wrong3("QUQU0132"), wrong4("QUQU0133"), outro("QUQU0135")
{
}

// The flag is ignored; a value past the table gives "" instead of reading beyond it.
std::string A1Dialogue::GetSoundAnimalMid(A1Animals::Animals animal, bool)
{
    return animal < A1Animals::ANIMAL_COUNT ? ANIMAL_NAMES[animal].mid : "";
}

// Example: Dolphin with plural true gives its end-plural clip and with false its singular one;
// SailFish gives the same clip either way.
std::string A1Dialogue::GetSoundAnimalEnd(A1Animals::Animals animal, bool plural)
{
    if (animal >= A1Animals::ANIMAL_COUNT)
        return "";
    return plural ? ANIMAL_NAMES[animal].endPlural : ANIMAL_NAMES[animal].end;
}
} // namespace game
