#include "bench/support/CountedHeap.h"

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

// The program's allocator, wrapped so that every block is counted as it comes and goes: the allocator's own totals
// count the blocks that threads keep cached for reuse as used, and those come and go with the threads' timing.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<std::int64_t> g_live{0};

void* Counted(void* block) {
    if (block) g_live.fetch_add(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    return block;
}

void Uncount(void* block) {
    if (block) g_live.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
}

bool IsPowerOfTwo(std::size_t value) {
    return value != 0 && (value & (value - 1)) == 0;
}

}  // namespace

// NOLINTBEGIN(readability-identifier-naming,bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" {

void* malloc(std::size_t size) {
    return Counted(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) {
    return Counted(__libc_calloc(count, size));
}

void* realloc(void* block, std::size_t size) {
    const auto before = static_cast<std::int64_t>(block ? malloc_usable_size(block) : 0);
    void* moved = __libc_realloc(block, size);
    // A failed move leaves the block as it was.
    if (!moved && size != 0) return nullptr;
    g_live.fetch_sub(before, std::memory_order_relaxed);
    return Counted(moved);
}

void free(void* block) {
    Uncount(block);
    __libc_free(block);
}

void* memalign(std::size_t alignment, std::size_t size) {
    return Counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return Counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    if (!IsPowerOfTwo(alignment) || alignment % sizeof(void*) != 0) return EINVAL;
    void* made = Counted(__libc_memalign(alignment, size));
    if (!made) return ENOMEM;
    *block = made;
    return 0;
}

void* valloc(std::size_t size) {
    return Counted(__libc_memalign(sysconf(_SC_PAGESIZE), size));
}

void* pvalloc(std::size_t size) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return Counted(__libc_memalign(page, (size + page - 1) / page * page));
}
}
// NOLINTEND(readability-identifier-naming,bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)

namespace bench {

std::int64_t LiveHeapBytes() {
    return g_live.load(std::memory_order_relaxed);
}

}  // namespace bench
