#pragma once
// Counts the allocations the calling thread makes through operator new while a
// counter is alive (the operators of this test executable are replaced in
// CountingAllocator.cpp).
#include <cstddef>

namespace exploretest
{
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();
    std::size_t Count() const;
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
};
} // namespace exploretest
