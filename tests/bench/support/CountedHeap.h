#pragma once

#include <cstdint>

namespace bench {

/// The bytes of every block that is allocated and not yet freed, by any thread or library of this program.
std::int64_t LiveHeapBytes();

}  // namespace bench
