#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/base/FileDescriptor.h"
#include "platform/base/OpenedFile.h"
#include "platform/base/SysUtils.h"

// The root of the framework's classes; event handlers receive their sender as one.
class TObject {
public:
    virtual ~TObject() = default;
};

// A component owns the components created with it as their owner and destroys them with itself.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }

    AnsiString Name;

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
};

enum TSeekOrigin { soFromBeginning, soFromCurrent, soFromEnd };

// A sequence of bytes with a position. Read and Write move as many bytes as they can and say how many;
// ReadBuffer and WriteBuffer move all of them or raise the framework's stream errors.
class TStream {
public:
    virtual ~TStream() = default;
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);
    std::int64_t Position() { return Seek(0, soFromCurrent); }
    void SetPosition(std::int64_t position) { Seek(position, soFromBeginning); }
    std::int64_t Size();
};

class TMemoryStream : public TStream {
public:
    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

    const std::uint8_t* Memory() const { return data_.data(); }
    void SaveToFile(const AnsiString& fileName) const;
    void LoadFromFile(const AnsiString& fileName);

private:
    std::vector<std::uint8_t> data_;
    std::int64_t position_ = 0;
};

enum TFileMode { fmCreate, fmOpenRead };

// A file opened for reading or created anew for writing; errors carry the file name and the system's reason.
class TFileStream : public TStream {
public:
    TFileStream(const AnsiString& fileName, TFileMode mode);
    // Writes to a file already open for writing, whose errors name it as `fileName`.
    TFileStream(FileDescriptor file, const AnsiString& fileName);
    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    // Writes what is buffered and closes the file, raising the error a full disk gives.
    void Close();

private:
    AnsiString fileName_;
    OpenedFile file_;
};
