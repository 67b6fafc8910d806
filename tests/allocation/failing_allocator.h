// The program's operator new, made to fail on request: the test arms it to throw std::bad_alloc
// at the n-th allocation from now, as a process short of memory would, once.
#ifndef TESSIVANE_TESTS_FAILING_ALLOCATOR_H
#define TESSIVANE_TESTS_FAILING_ALLOCATOR_H

namespace failing_allocator {

// The allocation `successes` + 1 from now fails; the ones before and after it succeed.
void FailAfter(long successes);
void Disarm();
// Whether an allocation failed since the last FailAfter.
bool AnyFailed();

} // namespace failing_allocator

#endif
