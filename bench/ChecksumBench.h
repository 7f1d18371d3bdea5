#pragma once
#include "bench/BenchTable.h"

// The thumbnail cache's checksum over a thousand thumbnail records against zlib's CRC-32 of the same bytes,
// the other checksum it could have been.
BenchRow ChecksumRow(int runs);
