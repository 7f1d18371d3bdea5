/*
 * Times two checksums over the same 14.5 MB buffer, taken record by record, and returns one row
 * comparing their medians. Each record gets a checksum of its own, started afresh.
 */
#include "bench/ChecksumBench.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

#include "bench/Stopwatch.h"
#include "catalogue/Checksum.h"

namespace {

// An 80 x 60 thumbnail of three bytes per pixel and its entry's fields, as the cache holds one picture.
constexpr std::size_t RecordBytes = 80 * 60 * 3 + 100;
constexpr int Records = 1000;

}  // namespace

BenchRow ChecksumRow(int runs)
{
    std::vector<std::uint8_t> bytes(RecordBytes * Records);
    // The bytes depend on the index alone, so every start measures the same data.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
    // Being volatile, it makes the compiler keep the results and with them the work being timed.
    volatile std::uint64_t kept = 0;
    const double ours = MedianMs(runs, [&] {
        for (std::size_t at = 0; at < bytes.size(); at += RecordBytes) {
            Checksum sum;
            sum.Add(bytes.data() + at, RecordBytes);
            kept = kept ^ sum.Value();
        }
    });
    const double crc = MedianMs(runs, [&] {
        for (std::size_t at = 0; at < bytes.size(); at += RecordBytes)
            kept = kept ^ crc32_z(0, bytes.data() + at, RecordBytes);
    });
    return BenchRow::Compared("thumbnail cache checksum (XXH3) of 1000 records", ours,
                              "zlib's CRC-32 of the same records", crc, 1.0);
}
