#include "jpeg/PictureError.h"

#include <filesystem>

#include "platform/vcl/controls/Application.h"

namespace {

// The picture's own name without its folder, which names it in the box and in the log.
AnsiString SubjectOf(const AnsiString& fileName)
{
    const AnsiString name = std::filesystem::path(fileName).filename().string();
    return name.empty() ? fileName : name;
}

}  // namespace

void ShowPictureError(const Exception& error, const AnsiString& fileName)
{
    Application->ShowException(error, SubjectOf(fileName));
}

void LogPictureError(const Exception& error, const AnsiString& fileName)
{
    Application->LogException(error, SubjectOf(fileName));
}
