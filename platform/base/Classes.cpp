/*
 * Keeps components in their owner's list from construction to destruction, and moves bytes to and
 * from memory or a C file through one stream interface. The base stream's ReadBuffer, WriteBuffer
 * and Size rest on the derived stream's Read, Write and Seek, and the memory stream loads and
 * saves itself through a file stream. A written file needs Close at the end, which raises the
 * error when the last buffered bytes cannot be flushed.
 */
#include "platform/base/Classes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    // Children are destroyed last-created first; each one unlinks itself from this list as it goes.
    while (!components_.empty())
        delete components_.back();
    if (owner_)
        std::erase(owner_->components_, this);
}

void TStream::ReadBuffer(void* buffer, std::int64_t count)
{
    // A negative count raises the error too, since Read answers 0 for it.
    if (count != 0 && Read(buffer, count) != count)
        throw Exception("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count)
{
    if (count != 0 && Write(buffer, count) != count)
        throw Exception("Stream write error");
}

std::int64_t TStream::Size()
{
    const std::int64_t position = Seek(0, soFromCurrent);
    const std::int64_t size = Seek(0, soFromEnd);
    Seek(position, soFromBeginning);
    return size;
}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count)
{
    const std::int64_t size = static_cast<std::int64_t>(data_.size());
    // With 10 bytes and position 8, a count of 5 gives 2; position 12 gives -2, clamped to 0. The
    // inner max keeps the upper bound from falling below the lower, which clamp requires.
    const std::int64_t available = std::clamp<std::int64_t>(size - position_, 0, std::max<std::int64_t>(count, 0));
    if (available > 0)
        std::memcpy(buffer, data_.data() + position_, static_cast<std::size_t>(available));
    position_ += available;
    return available;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0)
        return 0;
    const auto end = static_cast<std::size_t>(position_ + count);
    // Grows only past the end, so a write in the middle overwrites. After a seek to 12 in 10
    // bytes, writing 4 resizes to 16 and bytes 10 and 11 are zero.
    if (end > data_.size())
        data_.resize(end);
    std::memcpy(data_.data() + position_, buffer, static_cast<std::size_t>(count));
    position_ += count;
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    const std::int64_t base = origin == soFromBeginning ? 0
                              : origin == soFromCurrent ? position_
                                                        : static_cast<std::int64_t>(data_.size());
    // Only the lower end is bounded: -5 from position 3 gives 0, while a place past the end is
    // kept.
    position_ = std::max<std::int64_t>(base + offset, 0);
    return position_;
}

void TMemoryStream::SaveToFile(const AnsiString& fileName) const
{
    TFileStream file(fileName, fmCreate);
    file.WriteBuffer(data_.data(), static_cast<std::int64_t>(data_.size()));
    file.Close();
}

void TMemoryStream::LoadFromFile(const AnsiString& fileName)
{
    TFileStream file(fileName, fmOpenRead);
    const std::int64_t size = file.Size();
    // Read into a vector of its own, so that a failed read leaves the stream's old bytes and
    // position in place.
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    file.ReadBuffer(data.data(), size);
    data_ = std::move(data);
    position_ = 0;
}

TFileStream::TFileStream(const AnsiString& fileName, TFileMode mode)
    : fileName_(fileName), file_(std::fopen(fileName.c_str(), mode == fmCreate ? "wb" : "rb"))
{
    // The C library opens a folder for reading as well; what it then says of its size is nothing to trust.
    struct stat status {};
    if (file_ && fstat(fileno(file_.get()), &status) == 0 && S_ISDIR(status.st_mode)) {
        // Closed before errno is set, because closing may change errno and the message below reads
        // it.
        file_.reset();
        errno = EISDIR;
    }
    if (!file_)
        throw Exception(Format("Cannot %s file \"%s\". %s", mode == fmCreate ? "create" : "open", fileName.c_str(),
                               std::strerror(errno)));
}

TFileStream::TFileStream(FileDescriptor file, const AnsiString& fileName)
    : fileName_(fileName), file_(fdopen(file.Get(), "wb"))
{
    if (!file_)
        throw Exception(Format("Cannot create file \"%s\". %s", fileName.c_str(), std::strerror(errno)));
    // Given up only now that the C file owns the descriptor; done earlier, a failed fdopen would
    // leave nobody to close it.
    file.Release();
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count)
{
    if (count <= 0)
        return 0;
    return static_cast<std::int64_t>(std::fread(buffer, 1, static_cast<std::size_t>(count), file_.get()));
}

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0)
        return 0;
    const std::size_t written = std::fwrite(buffer, 1, static_cast<std::size_t>(count), file_.get());
    // The system's reason (a full disk, say) says more than a short count would.
    if (written < static_cast<std::size_t>(count) && std::ferror(file_.get()))
        throw Exception(Format("Cannot write file \"%s\". %s", fileName_.c_str(), std::strerror(errno)));
    return static_cast<std::int64_t>(written);
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    const int whence = origin == soFromBeginning ? SEEK_SET : origin == soFromCurrent ? SEEK_CUR : SEEK_END;
    if (std::fseek(file_.get(), static_cast<long>(offset), whence) != 0)
        return -1;
    return std::ftell(file_.get());
}

void TFileStream::Close()
{
    if (!file_)
        return;
    // Taken out first, so that the file is closed once even when this raises, and a second Close
    // returns at once.
    std::FILE* file = file_.release();
    const bool written = std::fflush(file) == 0;
    // Saved because fclose, which runs even after a failed flush, may overwrite it.
    const int flushError = errno;
    if (std::fclose(file) != 0 || !written)
        throw Exception(
            Format("Cannot write file \"%s\". %s", fileName_.c_str(), std::strerror(written ? errno : flushError)));
}
