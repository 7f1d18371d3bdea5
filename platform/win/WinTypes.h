#pragma once
#include <cstddef>
#include <cstdint>

// The few Win32 types and limits that the program's calls use.
using DWORD = std::uint32_t;
using HANDLE = void*;

// What a call that opens a handle returns when it fails; never a valid handle.
inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

constexpr std::size_t MAX_PATH = 260;
