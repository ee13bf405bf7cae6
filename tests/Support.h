// What the tests share: a fixture that proves a test leaves nothing alive in
// the stand-in framework, and short ways to build and read strings.
#pragma once

#include "host/Interfaces.h"
#include "host/StandIn.h"
#include "host/WideString.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace standin {

inline void PrintTo(const LiveCounts& live, std::ostream* out)
{
    *out << "{allocations " << live.Allocations << ", bytes " << live.AllocatedBytes << ", strings " << live.Strings
         << ", string bytes " << live.StringBytes << ", files " << live.Files << ", file allocations "
         << live.FileAllocations << "}";
}

inline void PrintTo(const ContractBreaks& breaks, std::ostream* out)
{
    *out << (breaks == ContractBreaks{} ? "no break" : Describe(breaks));
}

} // namespace standin

// Every test of this fixture must end with the framework's live counts where
// they started and no fault armed. (Every test, of this fixture or not, is
// held to the host's contract by the test programs' main.)
class LeakCheckedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        standin::DisarmFaults();
        before = standin::Live();
    }
    void TearDown() override
    {
        standin::DisarmFaults();
        EXPECT_EQ(standin::Live(), before) << "the test left something alive";
    }

    standin::LiveCounts before{};
};

using Accessor = WideString (ITessarynData::*)(const CodePoint&) const;

// The six accessors in row order: PinyinLower, PinyinCapitalized, PinyinUpper,
// Zhuyin, StrokeCount, PinyinStrokeKey.
inline constexpr Accessor RowAccessors[] = {&ITessarynData::GetPinyin,      &ITessarynData::GetPinyinCapitalized,
                                            &ITessarynData::GetPinyinUpper, &ITessarynData::GetZhuyin,
                                            &ITessarynData::GetStrokeCount, &ITessarynData::GetPinyinStrokeKey};

inline WideString Ascii(const char* text)
{
    return WideString(text, -1);
}

inline std::string Utf8(const WideString& text)
{
    return text.ToUtf8();
}
