#include "catalogue/ThumbnailDecoder.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <new>
#include <system_error>

#include "catalogue/Obrazek.h"
#include "platform/base/ProgramCores.h"

namespace {

// More workers than this would only add what each holds while decoding: the memory of a thousand-picture
// catalogue stays bounded on any machine, and twenty large pictures still take two rounds of decodes.
constexpr std::size_t MostWorkers = 12;

// The C library keeps what a thread frees for that thread's next allocations, and lets the blocks it keeps
// grow with the largest one it has freed: a worker would keep the few megabytes of its largest decode to the
// end. Blocks from 256 KiB up are given back to the system as they are freed instead, for the whole program,
// whose large pictures and bitmaps come straight from the system anyway.
void KeepFreedMemoryFromWorkers()
{
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_MMAP_THRESHOLD, 256 * 1024); });
}

}  // namespace

ThumbnailDecoder::ThumbnailDecoder(const std::vector<AnsiString>& files, Decode decode, const StartThread& startThread)
    : files_(files), decode_(std::move(decode)), promised_(files.size())
{
    for (auto& promise : promised_)
        results_.push_back(promise.get_future());
    KeepFreedMemoryFromWorkers();
    const std::size_t workers = std::min({ProgramCores(), MostWorkers, files.size()});
    try {
        for (std::size_t i = 0; i < workers; ++i)
            workers_.push_back(startThread([this] { Work(); }));
    } catch (const std::system_error&) {
        // The workers that did start share all the work; with none, Take decodes on the caller's thread.
    }
}

ThumbnailDecoder::~ThumbnailDecoder()
{
    // Each worker finishes the file in hand, then draws an index past the end and leaves its loop.
    next_ = files_.size();
    for (std::thread& worker : workers_)
        worker.join();
}

DecodedPicture ThumbnailDecoder::Take(std::size_t index, const std::function<void()>& waiting)
{
    if (workers_.empty())
        return DecodeOne(index);
    std::future<DecodedPicture>& result = results_[index];
    // Without a callback the loop is skipped and get() alone blocks.
    while (waiting && result.wait_for(std::chrono::milliseconds(30)) != std::future_status::ready)
        waiting();
    return result.get();
}

DecodedPicture ThumbnailDecoder::DecodeThumbnail(const AnsiString& fileName)
{
    return DecodePicture(fileName, Obrazek::ThumbnailWidth, Obrazek::ThumbnailHeight);
}

std::thread ThumbnailDecoder::StartSystemThread(std::function<void()> work) { return std::thread(std::move(work)); }

void ThumbnailDecoder::Work()
{
    const DecodesOnBudget budget(memory_);
    for (std::size_t index; (index = next_++) < files_.size();) {
        try {
            promised_[index].set_value(DecodeOne(index));
        } catch (...) {
            promised_[index].set_exception(std::current_exception());
        }
    }
}

// Decoding errors are in the result; memory that runs out is the one error that stops the catalogue.
DecodedPicture ThumbnailDecoder::DecodeOne(std::size_t index) const
{
    try {
        return decode_(files_[index]);
    } catch (const std::bad_alloc&) {
        throw Exception(Format("Out of memory while decoding %s", files_[index].c_str()));
    }
}
