#pragma once
#include "platform/win/WinTypes.h"

// The attribute bits a folder search reports: dot-files are hidden, files the owner may not write are
// read-only, folders carry the directory bit. A plain file has none of them.
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
