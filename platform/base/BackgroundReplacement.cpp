#include "platform/base/BackgroundReplacement.h"

#include <utility>

BackgroundReplacement::BackgroundReplacement(const AnsiString& fileName, std::function<void(TFileStream& file)> write,
                                             ReplaceOptions options)
    : replacement_(std::make_unique<FileReplacement>(fileName, options))
{
    writer_ = std::thread([this, fileName, write = std::move(write)] {
        try {
            TFileStream file(replacement_->OpenTemporary(), fileName);
            write(file);
            file.Close();
            replacement_->Commit();
        } catch (...) {
            error_ = std::current_exception();
        }
        // A temporary that was not committed goes before Wait returns.
        replacement_.reset();
    });
}

BackgroundReplacement::~BackgroundReplacement() { Wait(); }

std::exception_ptr BackgroundReplacement::Wait()
{
    if (writer_.joinable())
        writer_.join();
    return error_;
}
