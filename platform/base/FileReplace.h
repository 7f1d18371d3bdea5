#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

#include "Classes.h"
#include "SysUtils.h"

// Writes a file through a temporary file in the same folder, which replaces the file at once when it is
// complete: a failure (a full disk, a crash) never leaves a half-written file, and the old one stays. A
// file that exists without write permission is refused, as the system refuses to overwrite it, and kept.
// The writer gets the temporary file open for writing; its errors name the file it replaces, the one the
// user knows. Whatever the writer raises comes back after the temporary is gone.
// The temporary of "user.reg" is ".user.reg.tmp-XXXXXX": hidden, and a name no user gives a file.
void ReplaceFile(const AnsiString& fileName, const std::function<void(TFileStream& file)>& write);

// Replaces the file as above with the bytes given, flushed to the disk before the file is replaced.
void ReplaceFileContents(const AnsiString& fileName, std::string_view contents);

// Removes the temporaries that replacements of the file left behind when they were killed, and no other
// file. Only for a caller that knows no replacement of the file is under way, such as one holding a lock
// that every writer of the file takes.
void RemoveLeftTemporaries(const std::filesystem::path& fileName);
