/*
 * Compound assignments use the same Add, Sub, Mul and Div helpers as the binary operators, so a +=
 * b and a = a + b give the same raw word.
 */
#include "engine/core/FixedPoint.h"

namespace il
{
template <typename S, unsigned F>
FixedPoint<S, F>& FixedPoint<S, F>::operator+=(FixedPoint rhs)
{
    m_raw = Add(m_raw, rhs.m_raw);
    return *this;
}

template <typename S, unsigned F>
FixedPoint<S, F>& FixedPoint<S, F>::operator-=(FixedPoint rhs)
{
    m_raw = Sub(m_raw, rhs.m_raw);
    return *this;
}

template <typename S, unsigned F>
FixedPoint<S, F>& FixedPoint<S, F>::operator*=(FixedPoint rhs)
{
    m_raw = Mul(m_raw, rhs.m_raw);
    return *this;
}

template <typename S, unsigned F>
FixedPoint<S, F>& FixedPoint<S, F>::operator/=(FixedPoint rhs)
{
    m_raw = Div(m_raw, rhs.m_raw);
    return *this;
}

// Pairs with the header's extern template, so Fixed's out-of-line members are emitted only in this
// unit.
template class FixedPoint<long, 16u>;
} // namespace il
