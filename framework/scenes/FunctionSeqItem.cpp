/*
 * Implements the function-carrying sequencer items: the single-call ones act in Initialize, the
 * check item polls in Update, and the sub-sequence item chooses in Initialize and then forwards
 * each Update to a sequencer of its own until that drains.
 */
#include "framework/scenes/FunctionSeqItem.h"

namespace ilfw
{
FunctionSeqItem::FunctionSeqItem(const boost::function<void()>& function, il::u32 id)
    : SequencerItem(id), m_function(function)
{
}

void FunctionSeqItem::Initialize() { m_function(); }

ConditionalFunctionSeqItem::ConditionalFunctionSeqItem(const boost::function<bool()>& condition,
                                                       const boost::function<void()>& ifTrue,
                                                       const boost::function<void()>& ifFalse, il::u32 id)
    : SequencerItem(id), m_condition(condition), m_ifTrue(ifTrue), m_ifFalse(ifFalse)
{
}

void ConditionalFunctionSeqItem::Initialize()
{
    if (m_condition())
        m_ifTrue();
    else
        m_ifFalse();
}

CheckBoolFunctionSeqItem::CheckBoolFunctionSeqItem(const boost::function<bool()>& check, il::u32 id)
    : SequencerItem(id), m_check(check)
{
}

// Returning true keeps the item running, so it ends in the first frame the check holds.
bool CheckBoolFunctionSeqItem::Update(il::u32) { return !m_check(); }

ConditionallySequenceSeqItem::ConditionallySequenceSeqItem(const boost::function<bool()>& condition,
                                                           SequencerItem* ifTrue, SequencerItem* ifFalse, il::u32 id)
    : SequencerItem(id), m_condition(condition), m_pIfTrue(ifTrue), m_pIfFalse(ifFalse), m_bHandedOver(false)
{
}

ConditionallySequenceSeqItem::~ConditionallySequenceSeqItem()
{
    // Once a hand-over has happened the other item is already deleted and the chosen one belongs
    // to m_sequencer, so deleting here would free them twice.
    if (!m_bHandedOver)
    {
        delete m_pIfTrue;
        delete m_pIfFalse;
    }
    // m_sequencer's own destructor terminates and deletes a chosen item still held.
}

void ConditionallySequenceSeqItem::Initialize()
{
    if (m_condition())
        HandOver(m_pIfTrue, m_pIfFalse);
    else
        HandOver(m_pIfFalse, m_pIfTrue);
}

void ConditionallySequenceSeqItem::HandOver(SequencerItem*& chosen, SequencerItem*& other)
{
    // With a null choice nothing is handed over, the other item waits for the destructor, and
    // Update finds the sub-sequencer empty and finishes that frame.
    if (!chosen)
        return;
    m_bHandedOver = true;
    m_sequencer.AppendItem(chosen);
    delete other;
    other = nullptr;
}

bool ConditionallySequenceSeqItem::Update(il::u32 ms)
{
    m_sequencer.Update(ms);
    return !m_sequencer.IsEmpty();
}
} // namespace ilfw
