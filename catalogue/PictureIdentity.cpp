/*
 * Takes a file's identity from its status as the file system gives it.
 */
#include "catalogue/PictureIdentity.h"

#include <sys/stat.h>

std::optional<PictureIdentity> IdentityOf(const AnsiString& fileName)
{
    struct stat status {};
    // stat follows a symbolic link, so the identity is that of the file it points to, and a link
    // to nothing has none.
    if (stat(fileName.c_str(), &status) != 0)
        return std::nullopt;
    return PictureIdentity{
        .Size = static_cast<std::uint64_t>(status.st_size),
        .ModifiedSeconds = status.st_mtim.tv_sec,
        .ModifiedNanoseconds = status.st_mtim.tv_nsec,
        .ChangedSeconds = status.st_ctim.tv_sec,
        .ChangedNanoseconds = status.st_ctim.tv_nsec,
        .Inode = static_cast<std::uint64_t>(status.st_ino),
        .Device = static_cast<std::uint64_t>(status.st_dev),
    };
}
