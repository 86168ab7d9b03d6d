#pragma once
// Sequencer items that carry general function objects rather than the bound member
// trampolines of ClassFuncSeqItems.h: run a function once, run one of two functions
// by a condition, wait until a check holds, or run one of two sub-items by a
// condition. Whoever builds a flow queues them on its sequencer, which owns them from
// then on. Every function object an item calls must be non-empty: an empty one throws
// from inside the call, and the items do not catch it.
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SequencerItem.h"

#include <boost/function.hpp>

namespace ilfw
{
// Calls the function once when it starts; done in that frame.
class FunctionSeqItem : public SequencerItem
{
public:
    FunctionSeqItem(const boost::function<void()>& function, il::u32 id = 0);

    void Initialize() override;

private:
    boost::function<void()> m_function;
};

// Asks the condition once when it starts and calls the matching function only; done
// in that frame.
class ConditionalFunctionSeqItem : public SequencerItem
{
public:
    ConditionalFunctionSeqItem(const boost::function<bool()>& condition, const boost::function<void()>& ifTrue,
                               const boost::function<void()>& ifFalse, il::u32 id = 0);

    void Initialize() override;

private:
    boost::function<bool()> m_condition;
    boost::function<void()> m_ifTrue;
    boost::function<void()> m_ifFalse;
};

// Calls the check every frame, the first included, until it returns true.
class CheckBoolFunctionSeqItem : public SequencerItem
{
public:
    CheckBoolFunctionSeqItem(const boost::function<bool()>& check, il::u32 id = 0);

    bool Update(il::u32 ms) override;

private:
    boost::function<bool()> m_check;
};

// Asks the condition once when it starts and runs the matching sub-item on a
// sequencer of its own, living as long as that sub-item. It owns both sub-items from
// construction; either may be null (nothing to run for that outcome). The one not
// chosen is deleted at the choice; the chosen one belongs to the sub-sequencer.
class ConditionallySequenceSeqItem : public SequencerItem
{
public:
    ConditionallySequenceSeqItem(const boost::function<bool()>& condition, SequencerItem* ifTrue,
                                 SequencerItem* ifFalse, il::u32 id = 0);
    // Deletes both sub-items while none was handed over; the sub-sequencer then
    // terminates and deletes a chosen one that still runs.
    ~ConditionallySequenceSeqItem() override;

    void Initialize() override;
    bool Update(il::u32 ms) override;

private:
    // Hands chosen to the sub-sequencer and deletes other; nothing when chosen is null.
    void HandOver(SequencerItem*& chosen, SequencerItem*& other);

    boost::function<bool()> m_condition;
    SequencerItem* m_pIfTrue;
    SequencerItem* m_pIfFalse;
    Sequencer m_sequencer;
    bool m_bHandedOver;
};
} // namespace ilfw
