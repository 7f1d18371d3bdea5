#include "platform/vcl/graphics/LargeBuffer.h"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;
// Below two huge pages the ordinary heap serves as well.
constexpr std::size_t MappedFrom = 2 * HugePage;

}  // namespace

LargeBuffer::LargeBuffer(std::size_t bytes) : size_(bytes)
{
    if (bytes < MappedFrom) {
        data_ = static_cast<std::uint8_t*>(::operator new(bytes == 0 ? 1 : bytes));
        return;
    }
    // One huge page more than needed, so that the block can start on a huge-page boundary.
    mappedBytes_ = (bytes + HugePage - 1) / HugePage * HugePage + HugePage;
    mapping_ = mmap(nullptr, mappedBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping_ == MAP_FAILED) {
        mapping_ = nullptr;
        throw std::bad_alloc();
    }
    const auto start = (reinterpret_cast<std::uintptr_t>(mapping_) + HugePage - 1) / HugePage * HugePage;
    data_ = reinterpret_cast<std::uint8_t*>(start);
    // Only advice: where the kernel gives no huge pages the block still works with small ones.
    madvise(data_, mappedBytes_ - (start - reinterpret_cast<std::uintptr_t>(mapping_)), MADV_HUGEPAGE);
}

LargeBuffer::~LargeBuffer()
{
    if (mapping_)
        munmap(mapping_, mappedBytes_);
    else
        ::operator delete(data_);
}

LargeBuffer& LargeBuffer::operator=(LargeBuffer&& other) noexcept
{
    LargeBuffer taken(std::move(other));
    Swap(taken);
    return *this;
}

void LargeBuffer::Swap(LargeBuffer& other) noexcept
{
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(mapping_, other.mapping_);
    std::swap(mappedBytes_, other.mappedBytes_);
}
