#pragma once
// One thing the child can choose in the surfing activity: a number on the option bar,
// an animal picture on the bar, or an animal swimming in the sea, and whether it is
// right. The answer coordinator makes them for each question; the HUD owns the
// answers of its options and the animal set those of its animals; the question
// manager only keeps a pointer to the last one chosen.
#include "game/activities/a1/A1Animals.h"

#include <string>

namespace game
{
class A1Answer
{
public:
    explicit A1Answer(bool right) : m_bUsesAnimalIcon(true), m_bRight(right), m_animal(A1Animals::SeaTurtle) {}
    virtual ~A1Answer() = default;

    bool IsRightAnswer() const { return m_bRight; }
    bool UsesAnimalIcon() const { return m_bUsesAnimalIcon; }
    bool UsesText() const { return !m_bUsesAnimalIcon; }
    A1Animals::Animals GetAnimal() const { return m_animal; }
    std::string GetText() const { return m_strText; }

protected:
    bool m_bUsesAnimalIcon;
    bool m_bRight;
    // Never read for a text answer.
    A1Animals::Animals m_animal;
    std::string m_strText;
};

// A number (or letter) shown as text.
class A1CountingAnswer : public A1Answer
{
public:
    A1CountingAnswer(bool right, const std::string& text) : A1Answer(right)
    {
        m_bUsesAnimalIcon = false;
        m_strText = text;
    }
};

// An animal of a smallest or largest question.
class A1SizeComparingAnswer : public A1Answer
{
public:
    A1SizeComparingAnswer(bool right, A1Animals::Animals animal) : A1Answer(right) { m_animal = animal; }
};

// An animal group of a more or fewer question; the group's size is not shown.
class A1GroupComparingAnswer : public A1Answer
{
public:
    A1GroupComparingAnswer(bool right, A1Animals::Animals animal, il::u16) : A1Answer(right) { m_animal = animal; }
};
} // namespace game
