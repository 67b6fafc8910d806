#include "failing_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace failing_allocator {
namespace {

// Allocations to let through before the one that fails; negative once it has failed, or when
// disarmed.
std::atomic<long> successesLeft{-1};
std::atomic<bool> failed{false};

} // namespace

void FailAfter(long successes) {
    failed = false;
    successesLeft = successes;
}

void Disarm() {
    successesLeft = -1;
}

bool AnyFailed() {
    return failed;
}

void* Allocate(std::size_t size) {
    long left = successesLeft.load();
    while (left >= 0 && !successesLeft.compare_exchange_weak(left, left - 1)) {
    }
    if (left == 0) {
        failed = true;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size != 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

} // namespace failing_allocator

void* operator new(std::size_t size) {
    return failing_allocator::Allocate(size);
}

void* operator new[](std::size_t size) {
    return failing_allocator::Allocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

// The nothrow forms too, so that every form of new and delete meets the same heap.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return failing_allocator::Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return failing_allocator::Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
