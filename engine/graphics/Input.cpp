/*
 * Implements the input singleton's lifetime and its per-frame update. Each player has a list-based
 * stack with an owned default controller at the bottom, and callers push and pop controllers above
 * it. Update refreshes buttons and touches, then passes the one shared button state to each
 * player's top controller.
 */
#include "engine/graphics/Input.h"

#include <algorithm>
#include <cassert>

namespace il
{
Input* Input::s_pInput = nullptr;

void Input::Create(u8 players)
{
    // A second Create deletes the old instance, and its default controllers, before making the new
    // one.
    if (s_pInput != nullptr)
        Destroy();
    s_pInput = new Input(players);
}

void Input::Destroy()
{
    delete s_pInput;
    s_pInput = nullptr;
}

Input::Input(u8 players) : m_uPlayerCount(players)
{
    ProcessInput();
    m_defaultControllers.resize(players);
    m_controllerStacks.resize(players);
    for (u8 player = 0; player < players; ++player)
    {
        Controller* controller = new Controller();
        controller->Clear();
        m_defaultControllers[player] = controller;
        // The default controller starts as the stack's only entry and is deleted by the
        // destructor; pushed controllers are not.
        m_controllerStacks[player] = new ControllerStack(1, controller);
    }
    ProcessInput();
}

Input::~Input()
{
    for (ControllerStack* stack : m_controllerStacks)
        delete stack;
    for (Controller* controller : m_defaultControllers)
        delete controller;
}

void Input::Update(u32)
{
    ProcessInput();
    for (u8 player = 0; player < m_uPlayerCount; ++player)
        GetController(player)->Update(m_controllerState);
}

void Input::ProcessInput()
{
    ProcessButtonQueue();
    ProcessTouchQueue();
}

void Input::ProcessButtonQueue()
{
    // The overlay's bits are or-ed over each poll, so a button held by either source reads as
    // down.
    m_controllerState.m_uRaw = PollButtons() | m_overlayState.m_uRaw;
    m_controllerState.m_uSecond = m_overlayState.m_uSecond;
}

void Input::ProcessTouchQueue() { DrainTouchQueue(); }

Controller* Input::GetController(u8 player)
{
    assert(player < m_uPlayerCount && !m_controllerStacks[player]->empty());
    // Only the top controller is updated, so a pushed one stops the controllers below it from
    // seeing input.
    return m_controllerStacks[player]->front();
}

void Input::PushController(u8 player, Controller* controller)
{
    GetController(player)->Clear();
    m_controllerStacks[player]->push_front(controller);
}

void Input::PopController(u8 player)
{
    assert(player < m_uPlayerCount);
    // Callers must leave the default controller in place, because GetController requires a
    // non-empty stack.
    m_controllerStacks[player]->pop_front();
}

void Input::RemoveController(u8 player, Controller* controller)
{
    assert(player < m_uPlayerCount);
    ControllerStack& stack = *m_controllerStacks[player];
    // Only the first occurrence is removed; a controller pushed twice stays once.
    const ControllerStack::iterator it = std::find(stack.begin(), stack.end(), controller);
    if (it != stack.end())
        stack.erase(it);
}

void Input::CloseApp()
{
    const EventData event = {0, 0};
    FireEvent(this, event);
}
} // namespace il
