#pragma once
// The activities' intros and outros (scenes 21 to 30): one sequence of the shared
// "IntroOutro" set starts and the scene completes in the next frame, so the sequence
// plays on under the scene manager's fade. Skippable.
#include "game/shell/GameNisScene.h"

namespace game
{
class IntroA1Scene : public GameNisScene
{
public:
    IntroA1Scene() : GameNisScene("IntroOutro") {}
    void Play() override;
};

class OutroA1Scene : public GameNisScene
{
public:
    OutroA1Scene() : GameNisScene("IntroOutro") {}
    void Play() override;
};

class IntroA2Scene : public GameNisScene
{
public:
    IntroA2Scene() : GameNisScene("IntroOutro") {}
    void Play() override;
};

class OutroA2Scene : public GameNisScene
{
public:
    OutroA2Scene() : GameNisScene("IntroOutro") {}
    void Play() override;
};

class IntroA3Scene : public GameNisScene
{
public:
    IntroA3Scene() : GameNisScene("IntroOutro") {}
    void Play() override;
};

class OutroA3Scene : public GameNisScene
{
public:
    OutroA3Scene() : GameNisScene("IntroOutro") {}
    void Play() override;
};

class IntroA4Scene : public GameNisScene
{
public:
    IntroA4Scene() : GameNisScene("IntroOutro") {}
    void Play() override;
};

class OutroA4Scene : public GameNisScene
{
public:
    OutroA4Scene() : GameNisScene("IntroOutro") {}
    void Play() override;
};

class IntroA5Scene : public GameNisScene
{
public:
    IntroA5Scene() : GameNisScene("IntroOutro") {}
    void Play() override;
};

class OutroA5Scene : public GameNisScene
{
public:
    OutroA5Scene() : GameNisScene("IntroOutro") {}
    void Play() override;
};
} // namespace game
