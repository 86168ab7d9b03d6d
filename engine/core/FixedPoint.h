#pragma once
// The engine's only real-number type: a signed 32-bit word with 16 fraction bits.
// Rounding and wrap-around are part of the behaviour (collision depths, tweens and
// paths depend on them bit for bit), so every operation works on the raw word with
// explicit 32- and 64-bit intermediates, whatever width "long" has on the build.
#include "engine/core/Types.h"

#include <type_traits>

namespace il
{
template <typename Storage, unsigned FractionBits>
class FixedPoint
{
    static_assert(FractionBits == 16u, "only the 16.16 format exists");

public:
    // The device's long is 32 bits: the raw word is always exactly that.
    typedef s32 Raw;

    FixedPoint() : m_raw(0) {}

    // From an integer: n << 16, wrapping for |n| >= 32768.
    template <typename Int, typename std::enable_if<std::is_integral<Int>::value, int>::type = 0>
    FixedPoint(Int n) : m_raw(static_cast<Raw>(static_cast<u32>(n) << FractionBits))
    {
    }

    // From a double: value * 65536, truncated toward zero, low 32 bits kept.
    FixedPoint(double value) : m_raw(static_cast<Raw>(static_cast<u32>(static_cast<s64>(value * 65536.0)))) {}
    FixedPoint(float value) : FixedPoint(static_cast<double>(value)) {}

    static FixedPoint FromRaw(Raw raw)
    {
        FixedPoint f;
        f.m_raw = raw;
        return f;
    }

    Raw GetRaw() const { return m_raw; }
    void SetRaw(Raw raw) { m_raw = raw; }

    // Arithmetic shift: rounds toward minus infinity (-0.5 becomes -1).
    s32 ToInt() const { return m_raw >> FractionBits; }
    float ToFloat() const { return static_cast<float>(m_raw) * (1.0f / 65536.0f); }
    explicit operator s32() const { return ToInt(); }
    explicit operator float() const { return ToFloat(); }

    FixedPoint& operator+=(FixedPoint rhs);
    FixedPoint& operator-=(FixedPoint rhs);
    FixedPoint& operator*=(FixedPoint rhs);
    FixedPoint& operator/=(FixedPoint rhs);

    FixedPoint operator-() const { return FromRaw(static_cast<Raw>(0u - static_cast<u32>(m_raw))); }

    static Raw Add(Raw a, Raw b) { return static_cast<Raw>(static_cast<u32>(a) + static_cast<u32>(b)); }
    static Raw Sub(Raw a, Raw b) { return static_cast<Raw>(static_cast<u32>(a) - static_cast<u32>(b)); }
    // Signed 64-bit product shifted right by 16 (toward minus infinity), low 32 bits kept.
    static Raw Mul(Raw a, Raw b)
    {
        return static_cast<Raw>(static_cast<u32>(static_cast<u64>((static_cast<s64>(a) * b) >> FractionBits)));
    }
    // (a << 32) / b truncating toward zero, then shifted right by 16, low 32 bits kept.
    // A zero divisor saturates toward the dividend's sign (no caller passes one).
    static Raw Div(Raw a, Raw b)
    {
        if (b == 0)
            return a > 0 ? 0x7FFFFFFF : (a < 0 ? static_cast<Raw>(0x80000000u) : 0);
        // -32768.0 / raw -1 overflows the 64-bit quotient (2^63); its low 32 bits after
        // the shift are those of -(a << 16), which wraps like any other large quotient.
        if (b == -1)
            return static_cast<Raw>((0u - static_cast<u32>(a)) << FractionBits);
        const s64 quotient = (static_cast<s64>(a) * (s64(1) << 32)) / b;
        return static_cast<Raw>(static_cast<u32>(static_cast<u64>(quotient >> FractionBits)));
    }

private:
    Raw m_raw;
};

typedef FixedPoint<long, 16u> Fixed;

template <typename S, unsigned F>
inline FixedPoint<S, F> operator+(FixedPoint<S, F> a, FixedPoint<S, F> b)
{
    return FixedPoint<S, F>::FromRaw(FixedPoint<S, F>::Add(a.GetRaw(), b.GetRaw()));
}
template <typename S, unsigned F>
inline FixedPoint<S, F> operator-(FixedPoint<S, F> a, FixedPoint<S, F> b)
{
    return FixedPoint<S, F>::FromRaw(FixedPoint<S, F>::Sub(a.GetRaw(), b.GetRaw()));
}
template <typename S, unsigned F>
inline FixedPoint<S, F> operator*(FixedPoint<S, F> a, FixedPoint<S, F> b)
{
    return FixedPoint<S, F>::FromRaw(FixedPoint<S, F>::Mul(a.GetRaw(), b.GetRaw()));
}
template <typename S, unsigned F>
inline FixedPoint<S, F> operator/(FixedPoint<S, F> a, FixedPoint<S, F> b)
{
    return FixedPoint<S, F>::FromRaw(FixedPoint<S, F>::Div(a.GetRaw(), b.GetRaw()));
}

// Mixed forms, so that "f * 2" or "0.5 + f" need no explicit conversion.
#define IL_FIXED_MIXED_OPERATOR(op)                                                                                    \
    template <typename T, typename std::enable_if<std::is_arithmetic<T>::value, int>::type = 0>                        \
    inline Fixed operator op(Fixed a, T b)                                                                             \
    {                                                                                                                  \
        return a op Fixed(b);                                                                                          \
    }                                                                                                                  \
    template <typename T, typename std::enable_if<std::is_arithmetic<T>::value, int>::type = 0>                        \
    inline Fixed operator op(T a, Fixed b)                                                                             \
    {                                                                                                                  \
        return Fixed(a) op b;                                                                                          \
    }
IL_FIXED_MIXED_OPERATOR(+)
IL_FIXED_MIXED_OPERATOR(-)
IL_FIXED_MIXED_OPERATOR(*)
IL_FIXED_MIXED_OPERATOR(/)
#undef IL_FIXED_MIXED_OPERATOR

#define IL_FIXED_COMPARISON(op)                                                                                        \
    template <typename S, unsigned F>                                                                                  \
    inline bool operator op(FixedPoint<S, F> a, FixedPoint<S, F> b)                                                    \
    {                                                                                                                  \
        return a.GetRaw() op b.GetRaw();                                                                               \
    }                                                                                                                  \
    template <typename T, typename std::enable_if<std::is_arithmetic<T>::value, int>::type = 0>                        \
    inline bool operator op(Fixed a, T b)                                                                              \
    {                                                                                                                  \
        return a.GetRaw() op Fixed(b).GetRaw();                                                                        \
    }                                                                                                                  \
    template <typename T, typename std::enable_if<std::is_arithmetic<T>::value, int>::type = 0>                        \
    inline bool operator op(T a, Fixed b)                                                                              \
    {                                                                                                                  \
        return Fixed(a).GetRaw() op b.GetRaw();                                                                        \
    }
IL_FIXED_COMPARISON(==)
IL_FIXED_COMPARISON(!=)
IL_FIXED_COMPARISON(<)
IL_FIXED_COMPARISON(<=)
IL_FIXED_COMPARISON(>)
IL_FIXED_COMPARISON(>=)
#undef IL_FIXED_COMPARISON

extern template class FixedPoint<long, 16u>;
} // namespace il
