#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "calendar/generator/NameDayRecord.h"

// Runs read, which must stop with the given message about the given line of the data (0: the whole file).
template <typename Read>
void ExpectNameDayDataError(const Read& read, int line, std::string_view message)
{
    try {
        read();
        ADD_FAILURE() << "accepted";
    } catch (const NameDayDataError& error) {
        EXPECT_EQ(error.Line, line);
        EXPECT_EQ(error.what(), message);
    }
}
