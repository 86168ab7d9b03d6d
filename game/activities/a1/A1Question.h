#pragma once
// One surfing question: the animals and group sizes it is about, the wrong texts of a
// number question, its kind and how it is answered and logged. A copyable value: the
// question set's generators build them, dealing copies one out to the question
// manager, which keeps its own copy and hands it to the answer coordinator.
#include "game/activities/a1/A1Animals.h"

#include <string>

namespace game
{
// The kinds of question (the values of A1Question::type).
namespace A1QuestionType
{
enum Type : il::u32
{
    Smallest = 0,
    Largest = 1,
    HowManyIntro = 2,
    HowMany = 3,
    More = 4,
    Fewer = 5,
    NumberAfter = 6,
    NumberBefore = 7,
};
}

struct A1Question
{
    // counts[0]: the first group, also the number asked about; counts[1]: the second
    // group; counts[2] stays 0.
    il::u16 counts[3] = {0, 0, 0};
    // animals[0] is the right answer of size and more/fewer questions.
    A1Animals::Animals animals[3] = {A1Animals::Pelican, A1Animals::Pelican, A1Animals::Pelican};
    // Empty: that wrong option does not exist.
    std::string wrongAnswers[2];
    il::u32 type = 0;
    bool sayNumber = false;
    bool tapAnimals = false;
    il::u32 logQuestionId = 0;
};
} // namespace game
