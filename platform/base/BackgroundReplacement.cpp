/*
 * Runs the writer on a thread that fills the temporary, closes it and commits it, and passes the
 * outcome to Wait through a promise and a shared future.
 */
#include "platform/base/BackgroundReplacement.h"

#include <utility>

BackgroundReplacement::BackgroundReplacement(const AnsiString& fileName, std::function<void(TFileStream& file)> write,
                                             ReplaceOptions options)
    : replacement_(std::make_unique<FileReplacement>(fileName, options))
{
    // Started in the body, when the members that the thread uses are already built.
    writer_ = std::thread([this, fileName, write = std::move(write)] {
        std::exception_ptr error;
        try {
            TFileStream file(replacement_->OpenTemporary(), fileName);
            write(file);
            // Closing first flushes the buffer, so a full disk raises its error here and Commit is
            // not reached.
            file.Close();
            replacement_->Commit();
        } catch (...) {
            error = std::current_exception();
        }
        // A temporary that was not committed is gone before Wait returns; the file replaced goes after.
        if (error)
            replacement_.reset();
        outcome_.set_value(error);
        replacement_.reset();
    });
}

BackgroundReplacement::~BackgroundReplacement()
{
    if (writer_.joinable())
        writer_.join();
}

std::exception_ptr BackgroundReplacement::Wait() { return finished_.get(); }
