/*
 * Mounts a tmpfs of limited size on a temporary folder, remounts it read-only on request and
 * detaches it before the folder member is destroyed.
 */
#include "tests/support/MountedFolder.h"

#include <sys/mount.h>

#include "platform/base/OpenedFile.h"
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

MountedFolder::MountedFolder(std::size_t bytes)
{
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    mounted_ = mount("tmpfs", folder_.Path().c_str(), "tmpfs", 0, options.c_str()) == 0;
}

MountedFolder::~MountedFolder()
{
    // MNT_DETACH lets the unmount go through even while a file in it is still open.
    if (mounted_)
        umount2(folder_.Path().c_str(), MNT_DETACH);
}

bool MountedFolder::MakeReadOnly()
{
    return mounted_ && mount("tmpfs", folder_.Path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void MountedFolder::Fill() const
{
    const OpenedFile file(std::fopen(PathOf("filler").c_str(), "wb"));
    if (!file)
        return;
    const std::vector<char> block(4096, 'x');
    // Flushing after each block makes a full disk show at once instead of staying hidden in
    // stdio's buffer.
    while (std::fwrite(block.data(), 1, block.size(), file.get()) == block.size() && std::fflush(file.get()) == 0) {}
    // The last partial block may still fit byte by byte.
    while (std::fputc('x', file.get()) != EOF && std::fflush(file.get()) == 0) {}
}
