#pragma once
#include "platform/backend/Backend.h"

#include <cstdint>
#include <vector>

namespace backend {

// A frame enlarged by a whole factor, every pixel repeated as a square block of scale x scale pixels. At a
// factor of 1 it is the frame itself, not a copy.
class EnlargedFrame {
public:
    EnlargedFrame(Frame frame, int scale);
    EnlargedFrame(const EnlargedFrame&) = delete;
    EnlargedFrame& operator=(const EnlargedFrame&) = delete;

    Frame AsFrame() const { return enlarged_; }

private:
    std::vector<std::uint32_t> pixels_;
    Frame enlarged_;
};

}  // namespace backend
