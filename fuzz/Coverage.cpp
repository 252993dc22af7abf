// GCC reports each block that is entered by a call, whereas libFuzzer reads counters: this joins the two.

#include <cstdint>

namespace {

[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] std::uint8_t counters[1 << 16];

} // namespace

extern "C" [[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc()
{
    ++counters[reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) / 4 % sizeof counters];
}
