// The settings file and the autostart entry cost the user's choices when they are lost, so each is on the disk
// before it replaces the old one: a crash just after the rename must not leave an empty file in its place.
//
// This test program defines the C library's fsync, fdatasync and rename itself. The program's code is linked
// into it, so its calls come here; each is recorded while a test asks for it and then passed on to the C
// library's own function.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/pulvane_c.h"
#include "tests/support/HeadlessMainWindow.h"

namespace {

namespace fs = std::filesystem;

// A call that writes a file's data to the disk (From is the file), or one that renames From to To.
struct DiskCall {
    bool Flush;
    std::string From;
    std::string To;
};

std::mutex recordLock;
std::vector<DiskCall>* record = nullptr;

// The path of the file a descriptor is open on, as the system names it now.
std::string PathOf(int descriptor)
{
    char path[PATH_MAX];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path);
    return length < 0 ? std::string() : std::string(path, static_cast<std::size_t>(length));
}

bool Recording()
{
    const std::lock_guard hold(recordLock);
    return record != nullptr;
}

void Note(DiskCall call)
{
    const std::lock_guard hold(recordLock);
    if (record != nullptr)
        record->push_back(std::move(call));
}

// A path as the system names an open file's: absolute, through no link.
std::string Resolved(const char* path)
{
    std::error_code error;
    return fs::weakly_canonical(fs::absolute(path, error), error).string();
}

template <typename Function>
Function* Next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Records the calls of the disk made while it lives.
class DiskCallRecord {
public:
    DiskCallRecord()
    {
        const std::lock_guard hold(recordLock);
        record = &calls_;
    }
    ~DiskCallRecord()
    {
        const std::lock_guard hold(recordLock);
        record = nullptr;
    }
    DiskCallRecord(const DiskCallRecord&) = delete;
    DiskCallRecord& operator=(const DiskCallRecord&) = delete;

    std::vector<DiskCall> Calls() const
    {
        const std::lock_guard hold(recordLock);
        return calls_;
    }

private:
    std::vector<DiskCall> calls_;
};

}  // namespace

extern "C" int fsync(int descriptor)
{
    if (Recording())
        Note({true, PathOf(descriptor), {}});
    static auto* const next = Next<int(int)>("fsync");
    return next(descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    if (Recording())
        Note({true, PathOf(descriptor), {}});
    static auto* const next = Next<int(int)>("fdatasync");
    return next(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    if (Recording())
        Note({false, Resolved(from), Resolved(to)});
    static auto* const next = Next<int(const char*, const char*)>("rename");
    return next(from, to);
}

namespace {

// The calls as lines, for a failure to show.
std::string Listed(const std::vector<DiskCall>& calls)
{
    std::ostringstream lines;
    for (const DiskCall& call : calls)
        lines << (call.Flush ? "flush " + call.From : "rename " + call.From + " -> " + call.To) << "\n";
    return lines.str();
}

struct Replacements {
    int Made = 0;
    int Unflushed = 0;
};

// The renames that put something in the file's place, and those of them whose source was not flushed since
// the file was last replaced.
Replacements ReplacementsOf(const fs::path& file, const std::vector<DiskCall>& calls)
{
    Replacements found;
    std::vector<std::string> flushed;
    for (const DiskCall& call : calls) {
        if (call.Flush) {
            flushed.push_back(call.From);
        } else if (call.To == file.string()) {
            ++found.Made;
            if (std::find(flushed.begin(), flushed.end(), call.From) == flushed.end())
                ++found.Unflushed;
            flushed.clear();
        }
    }
    return found;
}

using SavedFilesReachTheDisk = HeadlessMainWindow;

TEST_F(SavedFilesReachTheDisk, TheSettingsFileAndTheAutostartEntryAreFlushedBeforeTheyReplaceTheOldOnes)
{
    CreateWindow();
    glowna->CBrun->SetChecked(true);
    DiskCallRecord recorded;
    glowna->BZapiszClick(glowna);
    const std::vector<DiskCall> calls = recorded.Calls();

    const struct {
        const char* What;
        fs::path File;
    } files[] = {{"the settings file", store_.Hive()}, {"the autostart entry", store_.AutostartEntry()}};
    for (const auto& saved : files) {
        SCOPED_TRACE(saved.What);
        ASSERT_TRUE(fs::exists(saved.File)) << saved.File;
        const Replacements replacements = ReplacementsOf(fs::canonical(saved.File), calls);
        EXPECT_GE(replacements.Made, 1) << Listed(calls);
        EXPECT_EQ(replacements.Unflushed, 0) << Listed(calls);
    }
}

}  // namespace
