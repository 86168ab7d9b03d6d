#pragma once
// Shared state behind the stand-in's services and its control interface.
#include <atomic>
#include <cstdint>

namespace standin
{
namespace detail
{
struct ClockState
{
    std::atomic<bool> manual{false};
    std::atomic<uint32_t> manualNow{0};
};
ClockState& Clock();
} // namespace detail
} // namespace standin
