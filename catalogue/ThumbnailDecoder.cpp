#include "catalogue/ThumbnailDecoder.h"

#include <algorithm>

#include "catalogue/Obrazek.h"

ThumbnailDecoder::ThumbnailDecoder(const std::vector<AnsiString>& files)
    : files_(files), promised_(files.size())
{
    for (auto& promise : promised_)
        results_.push_back(promise.get_future());
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min(cores, files.size());
    for (std::size_t i = 0; i < workers; ++i)
        workers_.emplace_back([this] { Work(); });
}

ThumbnailDecoder::~ThumbnailDecoder()
{
    next_ = files_.size();
    for (std::thread& worker : workers_)
        worker.join();
}

DecodedPicture ThumbnailDecoder::Take(std::size_t index) { return results_[index].get(); }

void ThumbnailDecoder::Work()
{
    for (std::size_t index; (index = next_++) < files_.size();) {
        try {
            promised_[index].set_value(Obrazek::DecodeThumbnail(files_[index]));
        } catch (...) {
            // Anything beyond a decoding error (memory running out) reaches the caller when it takes this one.
            promised_[index].set_exception(std::current_exception());
        }
    }
}
