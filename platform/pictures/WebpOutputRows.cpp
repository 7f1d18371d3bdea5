#include "platform/pictures/WebpOutputRows.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>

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

void WebpOutputRows::ReleaseRowsAbove(int row)
{
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t end = std::min(stride_ * static_cast<std::size_t>(row), size_) / page * page;
    if (end <= released_)
        return;
    // Only advice: pages the kernel keeps still hold rows that are never read again.
    madvise(data_ + released_, end - released_, MADV_DONTNEED);
    released_ = end;
}
