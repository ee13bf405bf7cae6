// The stand-in framework's controls, which every failure test relies on, and
// its watch over the host's contract, which every test relies on.
#include "Support.h"

#include "host/Allocator.h"

#include <functional>

using standin::FaultPoint;
using standin::InjectedFault;

using StandInTest = LeakCheckedTest;

TEST_F(StandInTest, ArmedFaultRaisesAtExactlyTheNthCallAndOnlyOnce)
{
    // The fault fires on the third string construction, so the first two must build normally and
    // the fourth must too, because an armed fault raises only once.
    standin::ArmFault(FaultPoint::StringBuild, 3);
    const WideString first = Ascii("a");
    // A 32-bit text build counts toward the same StringBuild point as the ASCII builds around it,
    // so this is call 2.
    const WideString second(L"b", 0x7FFFFFFF);
    try {
        const WideString third = Ascii("c");
        FAIL() << "the third construction did not raise";
    } catch (const InjectedFault& fault) {
        EXPECT_EQ(fault.Point, FaultPoint::StringBuild);
    }
    // The fault is spent after it raised, so this build succeeds.
    const WideString fourth = Ascii("d");
    EXPECT_EQ(Utf8(fourth), "d");
}

TEST_F(StandInTest, FaultPointsAreIndependent)
{
    // Only string copies count toward this point, so neither the ASCII build nor the allocator
    // calls use it up, and the copy below is call 1.
    standin::ArmFault(FaultPoint::StringCopy, 1);
    const WideString text = Ascii("a");
    void* block = D2Uzavuv::RTLCompatibleNewDelegate(8);
    D2Uzavuv::RTLCompatibleDeleteDelegate(block);
    EXPECT_THROW(WideString{text}, InjectedFault);
}

TEST_F(StandInTest, LiveCountsFollowStringsAndBlocks)
{
    const standin::LiveCounts start = standin::Live();
    {
        // For 32-bit text the host passes 0x7FFFFFFF as the count; the contract test below treats
        // any other count as a break.
        const WideString text(L"yī", 0x7FFFFFFF);
        const WideString copy(text);
        // A copy counts as a live string of its own, so two strings add 2.
        EXPECT_EQ(standin::Live().Strings, start.Strings + 2);
        void* block = D2Uzavuv::RTLCompatibleNewDelegate(24);
        EXPECT_EQ(standin::Live().Allocations, start.Allocations + 1);
        // AllocatedBytes grows by exactly the requested size, here 24.
        EXPECT_EQ(standin::Live().AllocatedBytes, start.AllocatedBytes + 24);
        D2Uzavuv::RTLCompatibleDeleteDelegate(block);
    }
    // The whole LiveCounts is compared, so every counter must return to its start once the block's
    // strings are destroyed and the block is released.
    EXPECT_EQ(standin::Live(), start);
}

TEST_F(StandInTest, StringsHoldTheirWholeTextAndCopiesAreTheirOwn)
{
    EXPECT_EQ(Utf8(WideString(L"ㄒㄧㄝˊ", 0x7FFFFFFF)), "ㄒㄧㄝˊ");
    EXPECT_EQ(Utf8(WideString("XIE2,26;", -1)), "XIE2,26;");
    EXPECT_EQ(WideString(L"", 0x7FFFFFFF).Length(), 0u);
    const WideString text(L"lüè", 0x7FFFFFFF);
    const WideString copy(text);
    EXPECT_EQ(copy, text);
    // Equal text in separate buffers shows the copy owns its data.
    EXPECT_NE(copy.Data(), text.Data());
}

TEST_F(StandInTest, StringCountsOtherThanTheHostsBreakItsContract)
{
    using standin::ContractBreaks;
    struct Case {
        const char* what;
        std::function<WideString()> build;
        ContractBreaks expected;
    };
    // The four ContractBreaks fields count, in order: a wrong count for 32-bit text, a wrong count
    // for ASCII text, a null release, and a release of memory the allocator never gave.
    const Case cases[] = {
        {"32-bit text, 0x7FFFFFFF", [] { return WideString(L"yī", 0x7FFFFFFF); }, {}},
        {"ASCII text, -1", [] { return WideString("YI1,01;", -1); }, {}},
        {"32-bit text, -1", [] { return WideString(L"yī", -1); }, {1, 0, 0, 0}},
        {"32-bit text, its length", [] { return WideString(L"yī", 2); }, {1, 0, 0, 0}},
        {"32-bit text, 0", [] { return WideString(L"", 0); }, {1, 0, 0, 0}},
        {"ASCII text, 0x7FFFFFFF", [] { return WideString("YI1,01;", 0x7FFFFFFF); }, {0, 1, 0, 0}},
        {"ASCII text, its length", [] { return WideString("YI1,01;", 7); }, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        c.build();
        // Taking the breaks also clears them, so each case sees only its own.
        EXPECT_EQ(standin::TakeContractBreaks(), c.expected) << c.what;
    }
}

TEST_F(StandInTest, ReleasesOfMemoryTheAllocatorDidNotGiveBreakItsContract)
{
    D2Uzavuv::RTLCompatibleDeleteDelegate(nullptr);
    EXPECT_EQ(standin::TakeContractBreaks(), (standin::ContractBreaks{0, 0, 1, 0}));

    int local = 0;
    D2Uzavuv::RTLCompatibleDeleteDelegate(&local);
    EXPECT_EQ(standin::TakeContractBreaks(), (standin::ContractBreaks{0, 0, 0, 1}));

    void* block = D2Uzavuv::RTLCompatibleNewDelegate(8);
    D2Uzavuv::RTLCompatibleDeleteDelegate(block);
    EXPECT_EQ(standin::TakeContractBreaks(), standin::ContractBreaks{});
    // A block already released counts as memory the allocator did not give.
    D2Uzavuv::RTLCompatibleDeleteDelegate(block); // a second time
    EXPECT_EQ(standin::TakeContractBreaks(), (standin::ContractBreaks{0, 0, 0, 1}));
}
