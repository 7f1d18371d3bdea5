#pragma once
#include "platform/base/SysUtils.h"

// Shows an error that arose with the picture file: the message box's title and the line on standard error
// name the picture, by the file's own name without its folder, and the text stays as the decoder gave it.
void ShowPictureError(const Exception& error, const AnsiString& fileName);

// Writes the line of the program's log that ShowPictureError writes, and shows no box.
void LogPictureError(const Exception& error, const AnsiString& fileName);
