#pragma once
#include <cstddef>
#include <cstdint>

// The entry point every fuzz target defines: libFuzzer calls it with each input it makes, and the replay
// driver with each file of a corpus. It must not crash, hang, leak or touch memory it does not own,
// whatever the bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
