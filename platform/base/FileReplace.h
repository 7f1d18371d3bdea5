#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/base/Classes.h"
#include "platform/base/FileDescriptor.h"
#include "platform/base/SysUtils.h"

// The one way the program writes a file whole: into a temporary file in the same folder, which replaces the
// file at once when it is complete. A failure (a full disk, a crash) never leaves a half-written file, and the
// old one stays. A file that exists without write permission is refused, as the system refuses to overwrite
// it, and kept. Errors name the file being replaced, the one the user knows, and the system's reason.
//
// The temporary of "user.reg" is ".user.reg.tmp-XXXXXX": hidden, open close-on-exec, and a name no user gives
// a file. Before it is made, the temporaries that killed replacements of the same file left behind are
// removed, whatever their age, when no other copy of the program can be writing one: the replacement holds
// a lock of the folder while its temporary exists (shared), and clears only when it gets the lock alone.
// So after any number of kills at most one temporary of a file is left, and the next replacement clears it.

struct ReplaceOptions {
    // Written to the disk before the file is replaced, for a file whose loss costs the user's work.
    bool Flush = false;
    // Every writer of the file holds a lock that the caller holds now: left-overs are cleared under that lock
    // and the folder's lock is not taken (it may be the very lock the caller holds).
    bool CallerHoldsLock = false;
};

// A replacement under way, for a writer that writes over time: the temporary exists from construction,
// replaces the file on Commit and is removed if this goes without it.
class FileReplacement {
public:
    explicit FileReplacement(const AnsiString& fileName, ReplaceOptions options = {});
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // A descriptor of its own (close-on-exec) on the temporary, for a stream of the writer's; everything
    // written through it must be flushed and the descriptor closed before Commit.
    FileDescriptor OpenTemporary() const;
    // Puts the temporary in the file's place; on failure it is removed and the error raised. The file it replaced
    // is let go when this goes: the system gives back a large file's pages then, not within the rename.
    void Commit();

private:
    AnsiString fileName_;
    ReplaceOptions options_;
    FileDescriptor folderLock_;
    AnsiString temporary_;
    FileDescriptor descriptor_;
    FileDescriptor replaced_;
};

// Replaces the file with what the writer writes to the stream it is given. Whatever the writer raises comes
// back after the temporary is gone.
void ReplaceFile(const AnsiString& fileName, const std::function<void(TFileStream& file)>& write,
                 ReplaceOptions options = {});

// Replaces the file with the bytes given.
void ReplaceFileContents(const AnsiString& fileName, std::string_view contents, ReplaceOptions options = {});

// Whether `name` is the name of a temporary that a replacement of the file `fileName` makes (both bare names).
bool IsTemporaryNameOf(std::string_view name, std::string_view fileName);

// Removes the temporaries that replacements of the file left behind when they were killed, and no other
// file. Only for a caller that knows no replacement of the file is under way, such as one holding a lock
// that every writer of the file takes.
void RemoveLeftTemporariesUnderCallersLock(const std::filesystem::path& fileName);

// The folder's lock held alone, for a writer that changes several files of the folder as one step: every
// replacement in the folder waits for it to go, and it waits for those under way. Blocks until it is had; not
// open (errno set) when the folder cannot be opened or locked.
FileDescriptor LockFolderAlone(const std::filesystem::path& folder);

// Removes from the folder the temporaries of every file whose bare name `isTarget` accepts, for a caller
// holding the folder's lock alone (LockFolderAlone).
void RemoveLeftTemporariesUnderCallersLock(const std::filesystem::path& folder,
                                           const std::function<bool(std::string_view fileName)>& isTarget);

// Removes from the folder the temporaries of every file whose bare name `isTarget` accepts, when no
// replacement is under way in the folder (its lock is free); otherwise nothing. For a writer of many files
// of one kind in a folder, whose left-overs of files not written again would stay.
void RemoveLeftTemporariesUnderFolderLock(const std::filesystem::path& folder,
                                          const std::function<bool(std::string_view fileName)>& isTarget);
