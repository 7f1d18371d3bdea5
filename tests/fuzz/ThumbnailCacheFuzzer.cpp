// The reader of the thumbnail cache, on any bytes: it hands over only whole entries, each with a thumbnail of
// 80 x 60 pixels or none, and what it hands over, written again, reads back the same.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "catalogue/ThumbnailCacheFile.h"
#include "platform/base/OpenedFile.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ThumbnailCacheFolder.h"

namespace {

// Collects each entry the reader hands over, in order. The size check sits in the callback, so it
// applies both to the fuzzed input and to the cache written from it, and it lets Same use 80 and
// 60 as fixed bounds.
std::vector<CachedThumbnail> ReadAll(std::FILE* file)
{
    std::vector<CachedThumbnail> entries;
    ReadThumbnailCache(file, FuzzedCacheFolder, [&](CachedThumbnail entry) {
        const TBitmap* bitmap = entry.Picture.Bitmap.get();
        if (bitmap && (bitmap->Width() != 80 || bitmap->Height() != 60))
            std::abort();
        entries.push_back(std::move(entry));
    });
    return entries;
}

bool Same(const CachedThumbnail& a, const CachedThumbnail& b)
{
    // The two negations compare only whether each side has a bitmap, so from here on a bitmap in a
    // means one in b as well. The error counts must agree before the loop below may index both
    // lists with one counter.
    if (a.Name != b.Name || a.Identity != b.Identity || !a.Picture.Bitmap != !b.Picture.Bitmap ||
        a.Picture.Errors.size() != b.Picture.Errors.size())
        return false;
    for (std::size_t i = 0; i < a.Picture.Errors.size(); ++i)
        if (a.Picture.Errors[i].Message != b.Picture.Errors[i].Message)
            return false;
    for (int y = 0; a.Picture.Bitmap && y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            if (a.Picture.Bitmap->ScanLine(y)[x] != b.Picture.Bitmap->ScanLine(y)[x])
                return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // fmemopen takes a buffer it may write to, so the constant input is copied first.
    std::vector<std::uint8_t> bytes(data, data + size);
    const OpenedFile input(fmemopen(bytes.data(), bytes.size(), "rb"));
    // fmemopen may refuse a buffer of no bytes, and then there is nothing to read.
    if (!input)
        return 0;
    const std::vector<CachedThumbnail> entries = ReadAll(input.get());

    char* written = nullptr;
    std::size_t writtenSize = 0;
    {
        // open_memstream brings the pointer and the size up to date only when the stream is
        // flushed or closed, so this block has to end before either is used. The writer is
        // declared after the stream and so is destroyed before it.
        const OpenedFile output(open_memstream(&written, &writtenSize));
        ThumbnailCacheWriter writer(output.get(), FuzzedCacheFolder);
        for (const CachedThumbnail& entry : entries)
            writer.Add(entry.Name, entry.Identity, entry.Picture);
    }
    // The memory stream's buffer belongs to the caller and comes from malloc. Its owner is
    // declared before the stream that reads it, so it is freed after that stream is gone.
    const std::unique_ptr<char, decltype(&std::free)> owned(written, std::free);
    const OpenedFile again(fmemopen(written, writtenSize, "rb"));
    const std::vector<CachedThumbnail> reread = ReadAll(again.get());
    if (reread.size() != entries.size())
        std::abort();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!Same(entries[i], reread[i]))
            std::abort();
    return 0;
}
