/*
 * Titles a picture's error with its file name.
 */
#include "jpeg/PictureError.h"

#include <filesystem>

#include "platform/vcl/controls/Application.h"

void ShowPictureError(const Exception& error, const AnsiString& fileName)
{
    const AnsiString name = std::filesystem::path(fileName).filename().string();
    // A path ending in a slash has no filename part, so it is shown whole.
    Application->ShowException(error, name.empty() ? fileName : name);
}
