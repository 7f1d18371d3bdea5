#pragma once
#include <gtest/gtest.h>

#include <string>

// Names each case of a parameterised suite after the case's Name field.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.Name;
    }
};
