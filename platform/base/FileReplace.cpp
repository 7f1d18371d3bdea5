/*
 * Replaces a file by filling a temporary beside it and renaming that over it. The FileReplacement
 * constructor clears left-overs, takes the folder's shared lock and creates the temporary; writers
 * fill it through a duplicate descriptor, which must be closed before Commit renames it. An open
 * descriptor_ also marks a temporary that is still to be removed. The clearing functions differ in
 * who holds the lock, and all recognise left-overs by IsTemporaryNameOf.
 */
#include "platform/base/FileReplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporaryMarker = ".tmp-";
constexpr std::string_view UniqueLetters = "XXXXXX";

// The temporary's name with the letters that make it unique still to be chosen.
std::string TemporaryPattern(std::string_view fileName)
{
    return "." + std::string(fileName) + std::string(TemporaryMarker) + std::string(UniqueLetters);
}

fs::path FolderOf(const fs::path& fileName) { return fileName.has_parent_path() ? fileName.parent_path() : "."; }

[[noreturn]] void CannotCreate(const AnsiString& fileName, int error)
{
    throw Exception(Format("Cannot create file \"%s\". %s", fileName.c_str(), std::strerror(error)));
}

// The permissions a newly created file gets under the process's umask.
mode_t NewFileMode()
{
    // umask tells the old mask only while setting a new one, so it is put back at once. A mask of
    // 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool Lock(const FileDescriptor& folder, int how)
{
    // A signal can interrupt the wait, which is then taken up again. With LOCK_NB a lock held
    // elsewhere gives false at once.
    while (flock(folder.Get(), how) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

// The folder opened to be locked: flock on the folder itself leaves no lock file beside the user's files.
FileDescriptor OpenFolderLock(const fs::path& folder)
{
    return FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Removes the left-overs of the folder that `isTemporary` names, regular files only.
void RemoveMatching(const fs::path& folder, const std::function<bool(std::string_view name)>& isTemporary)
{
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of raising.
    for (const auto& file : fs::directory_iterator(folder, error)) {
        const std::string name = file.path().filename().string();
        // is_regular_file follows links, so a link to a regular file has to be ruled out
        // separately.
        if (isTemporary(name) && file.is_regular_file(error) && !file.is_symlink(error))
            fs::remove(file.path(), error);
    }
}

void WriteAll(const FileDescriptor& file, const AnsiString& fileName, std::string_view contents)
{
    // A write may take fewer bytes than asked, so the loop goes on from what was taken. An
    // interrupted one returns -1, which counts as 0 bytes and is tried again.
    for (std::size_t written = 0; written < contents.size();) {
        const ssize_t count = write(file.Get(), contents.data() + written, contents.size() - written);
        if (count < 0 && errno != EINTR)
            throw Exception(Format("Cannot write file \"%s\". %s", fileName.c_str(), std::strerror(errno)));
        written += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
}

}  // namespace

FileReplacement::FileReplacement(const AnsiString& fileName, ReplaceOptions options)
    : fileName_(fileName), options_(options)
{
    struct stat existing {};
    const bool exists = stat(fileName.c_str(), &existing) == 0;
    // Checked by the permission bits, so that even a user who may write anything keeps a read-only file.
    if (exists && (existing.st_mode & S_IWUSR) == 0)
        CannotCreate(fileName, EACCES);

    const fs::path folder = FolderOf(fs::path(fileName));
    if (options.CallerHoldsLock) {
        RemoveLeftTemporariesUnderCallersLock(fs::path(fileName));
    } else if (FileDescriptor lock = OpenFolderLock(folder); lock.IsOpen()) {
        // Taken alone only to clear; the shared lock that follows keeps this temporary from another's clearing.
        if (Lock(lock, LOCK_EX | LOCK_NB))
            RemoveLeftTemporariesUnderCallersLock(fs::path(fileName));
        // On the same descriptor this turns an exclusive lock into a shared one. A lock that
        // cannot be had does not stop the replacement.
        if (Lock(lock, LOCK_SH))
            folderLock_ = std::move(lock);
    }

    temporary_ = (folder / TemporaryPattern(fs::path(fileName).filename().string())).string();
    // mkostemp puts the chosen letters into temporary_ itself, which from here on holds the real
    // name for the rename and the removal.
    descriptor_ = FileDescriptor(mkostemp(temporary_.data(), O_CLOEXEC));
    if (!descriptor_.IsOpen())
        CannotCreate(fileName, errno);
    // mkostemp creates the file for its owner alone (0600), so the old file's permissions, or a
    // new file's, are set here.
    fchmod(descriptor_.Get(), exists ? existing.st_mode & 07777 : NewFileMode());
}

FileReplacement::~FileReplacement()
{
    // Commit leaves descriptor_ closed whether it succeeds or fails, so an open one means that the
    // temporary was never committed.
    if (descriptor_.IsOpen())
        std::remove(temporary_.c_str());
}

FileDescriptor FileReplacement::OpenTemporary() const
{
    // The duplicate shares its file position with descriptor_, so a second one would go on where
    // the first stopped.
    FileDescriptor copy(fcntl(descriptor_.Get(), F_DUPFD_CLOEXEC, 0));
    if (!copy.IsOpen())
        CannotCreate(fileName_, errno);
    return copy;
}

void FileReplacement::Commit()
{
    int error = 0;
    // Release empties descriptor_ before the result of close is known, so a failed close is not
    // repeated below. After a failed fsync it is still open and is closed there.
    if (options_.Flush && fsync(descriptor_.Get()) != 0)
        error = errno;
    else if (close(descriptor_.Release()) != 0)
        error = errno;
    if (error == 0) {
        // This reference keeps the old file's data alive past the rename. Where there is no old
        // file, replaced_ stays closed and the rename goes ahead.
        replaced_ = FileDescriptor(open(fileName_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (std::rename(temporary_.c_str(), fileName_.c_str()) == 0)
            return;
        // Saved at once, as the removal below may change errno.
        error = errno;
    }
    std::remove(temporary_.c_str());
    descriptor_.Close();
    throw Exception(Format("Cannot write file \"%s\". %s", fileName_.c_str(), std::strerror(error)));
}

void ReplaceFile(const AnsiString& fileName, const std::function<void(TFileStream& file)>& write,
                 ReplaceOptions options)
{
    FileReplacement replacement(fileName, options);
    // Declared after the replacement and so destroyed before it: when the writer raises, the
    // stream goes first, then the temporary.
    TFileStream file(replacement.OpenTemporary(), fileName);
    write(file);
    file.Close();
    replacement.Commit();
}

void ReplaceFileContents(const AnsiString& fileName, std::string_view contents, ReplaceOptions options)
{
    FileReplacement replacement(fileName, options);
    // The duplicate lives only to the end of this statement, so it is closed before Commit.
    WriteAll(replacement.OpenTemporary(), fileName, contents);
    replacement.Commit();
}

bool IsTemporaryNameOf(std::string_view name, std::string_view fileName)
{
    // For "user.reg" the pattern has 20 characters: the 14 of ".user.reg.tmp-" and six that must
    // be letters or digits.
    const std::string pattern = TemporaryPattern(fileName);
    const std::string_view prefix = std::string_view(pattern).substr(0, pattern.size() - UniqueLetters.size());
    return name.size() == pattern.size() && name.starts_with(prefix) &&
           std::ranges::all_of(name.substr(prefix.size()), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

void RemoveLeftTemporariesUnderCallersLock(const fs::path& fileName)
{
    const std::string target = fileName.filename().string();
    RemoveMatching(FolderOf(fileName), [&](std::string_view name) { return IsTemporaryNameOf(name, target); });
}

FileDescriptor LockFolderAlone(const fs::path& folder)
{
    FileDescriptor lock = OpenFolderLock(folder);
    // A lock that fails closes the descriptor, so callers need only test IsOpen for either
    // failure.
    if (lock.IsOpen() && !Lock(lock, LOCK_EX))
        lock.Close();
    return lock;
}

void RemoveLeftTemporariesUnderCallersLock(const fs::path& folder,
                                           const std::function<bool(std::string_view fileName)>& isTarget)
{
    RemoveMatching(folder, [&](std::string_view name) {
        // ".NAME.tmp-XXXXXX": the target's name lies between the dot and the marker.
        if (name.size() < 1 + TemporaryMarker.size() + UniqueLetters.size() || !name.starts_with('.'))
            return false;
        // The length check above keeps this subtraction from wrapping. ".user.reg.tmp-aB3dE9" has
        // 20 characters, and 20 - 1 - 5 - 6 leaves the 8 of "user.reg".
        const std::string_view target = name.substr(1, name.size() - 1 - TemporaryMarker.size() - UniqueLetters.size());
        return isTarget(target) && IsTemporaryNameOf(name, target);
    });
}

void RemoveLeftTemporariesUnderFolderLock(const fs::path& folder,
                                          const std::function<bool(std::string_view fileName)>& isTarget)
{
    const FileDescriptor lock = OpenFolderLock(folder);
    // The lock is tried without waiting, and is held until the clearing is done and `lock` goes.
    if (lock.IsOpen() && Lock(lock, LOCK_EX | LOCK_NB))
        RemoveLeftTemporariesUnderCallersLock(folder, isTarget);
}
