#pragma once
#include "platform/base/SysUtils.h"

class TBitmap;

// Lays the white halo of a text that the target canvas's font draws with its cell's top-left corner at (x, y),
// the brush being clear: white wherever a copy of the text moved by up to `offset` pixels left, right, up or
// down would lie, so that it is one outline round the text at any offset. The text goes over it afterwards.
void DrawTextHalo(TBitmap& target, int x, int y, const AnsiString& text, int offset);
