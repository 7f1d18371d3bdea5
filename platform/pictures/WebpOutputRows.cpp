#include "platform/pictures/WebpOutputRows.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The bytes rounded up to whole pages.
std::size_t WholePages(std::size_t bytes)
{
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

}  // namespace

WebpOutputRows::WebpOutputRows(std::size_t stride, int height)
    : size_(stride * static_cast<std::size_t>(height)), stride_(stride)
{
    // Without a reservation of swap, so that the size of the picture is not charged before its rows are written.
    void* mapping = mmap(nullptr, size_ == 0 ? 1 : size_, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping == MAP_FAILED)
        throw std::bad_alloc();
    data_ = static_cast<std::uint8_t*>(mapping);
}

WebpOutputRows::~WebpOutputRows() { munmap(data_, size_ == 0 ? 1 : size_); }

std::uint8_t* WebpOutputRows::Origin() const
{
    // As an address, not a pointer into the room: it lies before the room once the window has moved.
    return reinterpret_cast<std::uint8_t*>(reinterpret_cast<std::uintptr_t>(data_) -
                                           stride_ * static_cast<std::size_t>(first_));
}

void WebpOutputRows::MoveWindowTo(int first, int end)
{
    if (end > end_) {
        // A long stretch (a lossless picture's first, which waits for its codes) would otherwise keep its
        // pages to the end; twice the latest leaves room for stretches of about its length.
        const std::size_t stretch = stride_ * static_cast<std::size_t>(end - first_);
        held_ = std::max(held_, WholePages(stretch));
        const std::size_t wanted = WholePages(2 * stretch);
        if (held_ > wanted) {
            madvise(data_ + wanted, held_ - wanted, MADV_DONTNEED);
            held_ = wanted;
        }
        end_ = end;
    }
    if (first <= first_)
        return;
    std::memmove(data_, Row(first), stride_ * static_cast<std::size_t>(end - first));
    first_ = first;
}
