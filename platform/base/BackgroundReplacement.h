#pragma once
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "platform/base/FileReplace.h"

// A file replaced whole (FileReplacement) by a writer that runs on a thread of its own, so that a large file is
// written while the caller goes on. The temporary is made at once: a file that cannot be replaced (read-only, in a
// folder that cannot be written) is refused by the constructor, as ReplaceFile refuses it. Until Wait returns, the
// writer may still be writing, and whatever it reads must stay as it is.
class BackgroundReplacement {
public:
    BackgroundReplacement(const AnsiString& fileName, std::function<void(TFileStream& file)> write,
                          ReplaceOptions options = {});
    // Waits for the writer to end; its error, where nobody asked for it, goes with it.
    ~BackgroundReplacement();
    BackgroundReplacement(const BackgroundReplacement&) = delete;
    BackgroundReplacement& operator=(const BackgroundReplacement&) = delete;

    // Waits until the file is in place, or the writer failed and the old file is kept without a temporary; then the
    // error that the writer raised or the replacement gave, none when the file is in place. Asked again, the same.
    // The file replaced is let go after (FileReplacement::Commit), while the caller goes on.
    std::exception_ptr Wait();

private:
    std::unique_ptr<FileReplacement> replacement_;
    std::promise<std::exception_ptr> outcome_;
    std::shared_future<std::exception_ptr> finished_ = outcome_.get_future().share();
    std::thread writer_;
};
