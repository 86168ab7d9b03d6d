/*
 * Replaces the program's global new and delete with malloc and free wrappers that count each
 * allocation made while the calling thread's flag is set. Constructing an AllocationCounter zeroes
 * the shared atomic total and raises the flag for that thread; destroying it lowers the flag;
 * Count reads the total.
 */
#include "tests/game/explore/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
// Only the thread that made the counter counts: the stand-in's mixer and other
// threads allocate on their own schedule, outside the frame being measured.
thread_local bool s_counting = false;
std::atomic<std::size_t> s_count(0);

void* Allocate(std::size_t size)
{
    if (s_counting)
        s_count.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, so a zero-size request asks for one byte to avoid a spurious
    // bad_alloc.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}
} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Counts like the throwing form but returns null on failure instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (s_counting)
        s_count.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Every block here comes from malloc, so each delete form simply frees it.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace exploretest
{
AllocationCounter::AllocationCounter()
{
    // Zeroed before the flag goes up, so Count covers only this counter's lifetime.
    s_count = 0;
    s_counting = true;
}

AllocationCounter::~AllocationCounter() { s_counting = false; }

std::size_t AllocationCounter::Count() const { return s_count.load(); }
} // namespace exploretest
