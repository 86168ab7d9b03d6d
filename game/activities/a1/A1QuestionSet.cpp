/*
 * Builds and deals the question list for the manager's level and sublevel. Initialize runs the
 * matching generator, then restores the saved order and dealt position by seeding the host's
 * random source with the kept seed around Reset. SetupNextQuestion deals one question, saves the
 * new position and hands the question to the manager. Once every question has been dealt,
 * ResetQuestions draws and saves a new seed and position 0. Generators add one question per
 * combination, and some fields are drawn at build time.
 */
#include "game/activities/a1/A1QuestionSet.h"

#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "game/activities/a1/A1QuestionManager.h"
#include "game/activities/a1/A1Shared.h"
#include "game/shell/GameSaveGame.h"

#include <string>

namespace game
{
namespace
{
// The surfing activity's entry in the save record's list positions and seeds.
const int LIST_INDEX = 0;
const il::u16 ANIMALS = A1Animals::ANIMAL_COUNT;
// Number of letters A to Z that level 1 sublevel 4 draws its wrong options from.
const il::u32 ALPHABET = 26;

GameSaveGame* Save() { return GameSaveGame::s_pSaveGame; }

il::GameHost& Host() { return *il::GameHost::s_pGameHost; }

using a1::Random;

A1Animals::Animals Animal(il::u32 n) { return static_cast<A1Animals::Animals>(n); }

// The two wrong numbers of a number question, by its right number.
struct WrongNumbers
{
    il::u16 right;
    il::u16 first, second;
};

const WrongNumbers HOW_MANY_TO_5[] = {{1, 2, 3}, {2, 1, 3}, {3, 2, 4}, {4, 3, 5}, {5, 3, 4}};
const WrongNumbers HOW_MANY_4_TO_9[] = {{4, 3, 6}, {5, 3, 7}, {6, 5, 8}, {7, 6, 9}, {8, 7, 10}, {9, 8, 10}};

// Finds the row for the right number and falls back to the first row when none matches; for
// example, right 6 in HOW_MANY_4_TO_9 gives 5 and 8.
template <size_t N>
const WrongNumbers& WrongFor(const WrongNumbers (&table)[N], il::u16 right)
{
    for (const WrongNumbers& row : table)
        if (row.right == right)
            return row;
    return table[0];
}

// The two wrong numbers in a shuffled order, written in decimal.
void SetWrongNumbers(A1Question& question, il::u16 first, il::u16 second)
{
    il::RandomExhaustiveList<il::u16> wrong;
    wrong.Add(first);
    wrong.Add(second);
    wrong.Reset();
    // Written in decimal, for example 3 and 4 become "3" and "4" in dealt order.
    question.wrongAnswers[0] = std::to_string(wrong.Deal());
    question.wrongAnswers[1] = std::to_string(wrong.Deal());
}

// Fills only the fields shared by counting and number questions; counts[1], the wrong answers and
// the flags keep their defaults for the caller to set.
A1Question Counting(il::u32 type, A1Animals::Animals animal, il::u16 count, il::u32 logId)
{
    A1Question question;
    question.type = type;
    question.animals[0] = animal;
    question.counts[0] = count;
    question.logQuestionId = logId;
    return question;
}

// A generator of one sublevel.
struct Generator
{
    // One table row: the level and sublevel it serves and the member that fills a list for them.
    il::u32 level, sublevel;
    void (A1QuestionSet::*build)(A1QuestionSet::List&);
};

const Generator GENERATORS[] = {
    {1, 1, &A1QuestionSet::GetA1_L11Qs}, {1, 2, &A1QuestionSet::GetA1_L12Qs}, {1, 3, &A1QuestionSet::GetA1_L13Qs},
    {1, 4, &A1QuestionSet::GetA1_L14Qs}, {1, 5, &A1QuestionSet::GetA1_L15Qs}, {2, 1, &A1QuestionSet::GetA1_L21Qs},
    {2, 2, &A1QuestionSet::GetA1_L22Qs}, {2, 3, &A1QuestionSet::GetA1_L23Qs}, {2, 4, &A1QuestionSet::GetA1_L24Qs},
    {3, 1, &A1QuestionSet::GetA1_L31Qs}, {3, 2, &A1QuestionSet::GetA1_L32Qs}, {3, 3, &A1QuestionSet::GetA1_L33Qs},
};

// Levels 1 and 2 have sublevels 1 to 5 and 1 to 4; every other level is level 3,
// whose sublevels 1 and 2 are their own and any other one is the review.
const Generator& GeneratorFor(il::u32 level, il::u32 sublevel)
{
    // Level 0 or level 7 becomes level 3, where sublevel 9 becomes the review, sublevel 3.
    if (level != 1 && level != 2)
    {
        level = 3;
        sublevel = sublevel == 1 || sublevel == 2 ? sublevel : 3;
    }
    const il::u32 last = level == 1 ? 5 : 4;
    // For example, level 2 sublevel 6 becomes 4, and level 1 sublevel 0 becomes 1.
    if (level != 3 && (sublevel < 1 || sublevel > last))
    {
        // Only the debug curriculum settings reach this: a list must never be empty.
        const il::u32 clamped = sublevel < 1 ? 1 : last;
        il::AutomationPrintf("A1QuestionSet: level %u has no sublevel %u; using %u\n", static_cast<unsigned>(level),
                             static_cast<unsigned>(sublevel), static_cast<unsigned>(clamped));
        sublevel = clamped;
    }
    for (const Generator& generator : GENERATORS)
        if (generator.level == level && generator.sublevel == sublevel)
            return generator;
    // The mapping above always lands on a table row, so this fallback is not reached.
    return GENERATORS[0];
}
} // namespace

A1QuestionSet::A1QuestionSet(A1QuestionManager* owner) : m_pOwner(owner) {}

A1QuestionSet::~A1QuestionSet()
{
    // If the manager has counted no round, the list is reshuffled and position 0 is saved.
    if (m_pOwner != nullptr && m_pOwner->GetRoundCount() == 0)
        ResetQuestions();
}

void A1QuestionSet::Initialize()
{
    // Cleared first because the generators only add.
    m_list.Clear();
    const Generator& generator = GeneratorFor(m_pOwner->GetLevel(), m_pOwner->GetSublevel());
    (this->*generator.build)(m_list);
    const il::u32 size = m_list.GetCount();
    // Without a save record the position is the list size, meaning all are dealt, so
    // CheckQuestions reshuffles at once.
    il::u32 position = Save() != nullptr ? Save()->GetData_ListPosition(LIST_INDEX) : size;
    if (position > size && position != GameQuestionManager::LIST_RESHUFFLE)
        il::AutomationPrintf("A1QuestionSet: kept position %u beyond the list of %u; a new order\n",
                             static_cast<unsigned>(position), static_cast<unsigned>(size));
    // Any position past the end, the reshuffle marker included, is clamped to the size, which
    // makes CheckQuestions reset the list.
    if (position > size)
        position = size;
    // Only the order of the slots follows the kept seed.
    Host().SetRandomSeed(Save() != nullptr ? Save()->GetData_ListSeed(LIST_INDEX) : 0);
    // Reset shuffles under the kept seed so the same seed rebuilds the saved order; for example,
    // position 7 then resumes at the eighth question of that order.
    m_list.Reset();
    m_list.SetPosition(position);
    // Reseeds so that later draws do not repeat from the kept seed.
    Host().GenerateRandomSeed();
    CheckQuestions();
}

void A1QuestionSet::SetupNextQuestion()
{
    CheckQuestions();
    // Empty only if a generator added nothing; the manager then keeps its previous question.
    if (m_list.GetCount() == 0)
    {
        il::AutomationPrintf("A1QuestionSet: no question to deal\n");
        return;
    }
    A1Question question = m_list.Deal();
    // Saved after the deal, so a visit that ends mid-question resumes after that question.
    SaveQuestionProgress();
    m_pOwner->SetQuestionData(question);
}

void A1QuestionSet::ResetQuestions()
{
    // The new seed is drawn from the running random source and saved with position 0, so the next
    // visit can rebuild this order.
    const il::u32 seed = Random(0xFFFFFFFFu);
    Host().SetRandomSeed(seed);
    m_list.Reset();
    Host().GenerateRandomSeed();
    if (Save() == nullptr)
        return;
    Save()->SetData_ListSeed(LIST_INDEX, seed);
    Save()->SetData_ListPosition(LIST_INDEX, 0);
}

void A1QuestionSet::CheckQuestions()
{
    // An empty list also matches, since 0 dealt equals 0 items.
    if (m_list.GetDealtCount() == m_list.GetCount())
        ResetQuestions();
}

void A1QuestionSet::SaveQuestionProgress()
{
    if (Save() != nullptr)
        Save()->SetData_ListPosition(LIST_INDEX, m_list.GetDealtCount());
}

// --- Generators --------------------------------------------------------------------

void A1QuestionSet::AddSizeQuestions(List& list, bool largest, il::u32 logId)
{
    // One question per set of three different animals taken in index order i < j < k. The right
    // answer is the highest index for Largest and the lowest for Smallest: for animals 0, 2 and 5,
    // Smallest lists 0, 2, 5 and Largest lists 5, 2, 0.
    for (il::u32 i = 0; i < ANIMALS; ++i)
        for (il::u32 j = i + 1; j < ANIMALS; ++j)
            for (il::u32 k = j + 1; k < ANIMALS; ++k)
            {
                A1Question question;
                question.type = largest ? A1QuestionType::Largest : A1QuestionType::Smallest;
                question.animals[0] = Animal(largest ? k : i);
                question.animals[1] = Animal(j);
                question.animals[2] = Animal(largest ? i : k);
                question.tapAnimals = true;
                question.logQuestionId = logId;
                list.Add(question);
            }
}

void A1QuestionSet::GetA1_L11Qs(List& list) { AddSizeQuestions(list, false, 1); }

void A1QuestionSet::GetA1_L12Qs(List& list) { AddSizeQuestions(list, true, 6); }

void A1QuestionSet::GetA1_L13Qs(List& list)
{
    for (il::u32 a = 0; a < ANIMALS; ++a)
        for (il::u16 n = 1; n <= 3; ++n)
        {
            A1Question question = Counting(A1QuestionType::HowManyIntro, Animal(a), n, 7);
            // Flagged so that right feedback speaks the counted number.
            question.sayNumber = true;
            list.Add(question);
        }
}

void A1QuestionSet::GetA1_L14Qs(List& list)
{
    for (il::u32 a = 0; a < ANIMALS; ++a)
        for (il::u16 n = 1; n <= 5; ++n)
        {
            A1Question question = Counting(A1QuestionType::HowManyIntro, Animal(a), n, 8);
            const il::u32 first = Random(ALPHABET);
            il::u32 second = Random(ALPHABET);
            // Redraws until the second letter differs from the first.
            while (second == first)
                second = Random(ALPHABET);
            question.wrongAnswers[0] = std::string(1, static_cast<char>('A' + first));
            question.wrongAnswers[1] = std::string(1, static_cast<char>('A' + second));
            list.Add(question);
        }
}

void A1QuestionSet::GetA1_L15Qs(List& list)
{
    for (il::u32 a = 0; a < ANIMALS; ++a)
        for (il::u16 n = 1; n <= 3; ++n)
        {
            A1Question question = Counting(A1QuestionType::HowMany, Animal(a), n, 9);
            // The two numbers of 1 to 3 other than n.
            const il::u16 first = n == 1 ? 2 : 1;
            const il::u16 second = n == 3 ? 2 : 3;
            SetWrongNumbers(question, first, second);
            list.Add(question);
        }
}

void A1QuestionSet::GetA1_L21Qs(List& list)
{
    for (il::u32 a = 0; a < ANIMALS; ++a)
        for (il::u16 n = 1; n <= 5; ++n)
        {
            A1Question question = Counting(A1QuestionType::HowMany, Animal(a), n, 10);
            const WrongNumbers& wrong = WrongFor(HOW_MANY_TO_5, n);
            SetWrongNumbers(question, wrong.first, wrong.second);
            list.Add(question);
        }
}

void A1QuestionSet::GetA1_L22Qs(List& list)
{
    for (il::u32 a = 0; a < ANIMALS; ++a)
        for (il::u16 n = 4; n <= 9; ++n)
        {
            A1Question question = Counting(A1QuestionType::HowMany, Animal(a), n, 11);
            const WrongNumbers& wrong = WrongFor(HOW_MANY_4_TO_9, n);
            SetWrongNumbers(question, wrong.first, wrong.second);
            // A second kind of animal, never the counted one, goes into the second group.
            il::u32 other = Random(ANIMALS);
            while (other == a)
                other = Random(ANIMALS);
            question.animals[1] = Animal(other);
            // At most ten animals in the sea.
            question.counts[1] = static_cast<il::u16>(n == 9 ? 1 : 1 + Random(2));
            list.Add(question);
        }
}

void A1QuestionSet::AddGroupQuestions(List& list, bool more, il::u32 logId)
{
    for (il::u32 a = 0; a < ANIMALS; ++a)
        for (il::u32 b = a + 1; b < ANIMALS; ++b)
            for (il::u16 k = more ? 2 : 1; k <= (more ? 5 : 4); ++k)
            {
                A1Question question;
                question.type = more ? A1QuestionType::More : A1QuestionType::Fewer;
                question.counts[0] = k;
                // More makes the other group smaller: k 2 always gives 1, and k 4 gives 2 or 3.
                // Fewer makes it larger: k 4 always gives 5, and k 2 gives 3 or 4.
                if (more)
                    question.counts[1] = static_cast<il::u16>(k == 2 ? 1 : (Random(2) != 0 ? k - 2 : k - 1));
                else
                    question.counts[1] = static_cast<il::u16>(k == 4 ? 5 : (Random(2) != 0 ? k + 1 : k + 2));
                // Pair order is drawn so the right animal is not always the lower index.
                const bool inOrder = Random(2) != 0;
                question.animals[0] = Animal(inOrder ? a : b);
                question.animals[1] = Animal(inOrder ? b : a);
                question.tapAnimals = true;
                question.logQuestionId = logId;
                list.Add(question);
            }
}

void A1QuestionSet::GetA1_L23Qs(List& list) { AddGroupQuestions(list, true, 12); }

void A1QuestionSet::GetA1_L24Qs(List& list) { AddGroupQuestions(list, false, 13); }

void A1QuestionSet::GetA1_L31Qs(List& list)
{
    for (il::u32 a = 0; a < ANIMALS; ++a)
        for (il::u16 m = 2; m <= 10; ++m)
        {
            A1Question question = Counting(A1QuestionType::NumberAfter, Animal(a), m, 14);
            // One below the shown number and two above it.
            if (m == 2)
                SetWrongNumbers(question, 3, 4);
            else
                SetWrongNumbers(question, static_cast<il::u16>(m - 2), static_cast<il::u16>(m + 1));
            list.Add(question);
        }
}

void A1QuestionSet::GetA1_L32Qs(List& list)
{
    for (il::u32 a = 0; a < ANIMALS; ++a)
        for (il::u16 m = 1; m <= 8; ++m)
        {
            A1Question question = Counting(A1QuestionType::NumberBefore, Animal(a), m, 15);
            // m is the answer and m + 1 is shown; for example, m 4 gives wrong 3 and 6, and m 1
            // uses 3 and 4.
            if (m == 1)
                SetWrongNumbers(question, 3, 4);
            else
                SetWrongNumbers(question, static_cast<il::u16>(m - 1), static_cast<il::u16>(m + 2));
            list.Add(question);
        }
}

void A1QuestionSet::GetA1_L33Qs(List& list)
{
    // Rebuilds every level 2 and level 3 list, drawing their random fields again, then marks each
    // copy with the review log id 16.
    List review;
    GetA1_L21Qs(review);
    GetA1_L22Qs(review);
    GetA1_L23Qs(review);
    GetA1_L24Qs(review);
    GetA1_L31Qs(review);
    GetA1_L32Qs(review);
    for (A1Question question : review.GetItems())
    {
        question.logQuestionId = 16;
        list.Add(question);
    }
}
} // namespace game
