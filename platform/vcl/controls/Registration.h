#pragma once
#include <initializer_list>
#include <map>
#include <vector>

#include "platform/base/SysUtils.h"

// Puts component classes, by name, on a page of a visual designer's palette.
void RegisterComponents(const AnsiString& page, std::initializer_list<AnsiString> classNames);

// The classes registered so far, by palette page.
const std::map<AnsiString, std::vector<AnsiString>>& ComponentPalette();
