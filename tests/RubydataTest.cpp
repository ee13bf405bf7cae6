// Rubydata as a whole: what construction builds, what the accessors answer
// outside the table, independent copies, and failures at any point of
// construction leaving nothing behind.
#include "ConstructionFailure.h"

#include "readings/Rubydata.h"
#include "readings/table/TableUnits.h"

#include <memory>
#include <vector>

using standin::FaultPoint;
using standin::InjectedFault;

namespace {

struct RubydataDestroyer {
    // The holder frees through DestroyRubydata, the counterpart of CreateRubydata, rather than
    // delete.
    void operator()(Rubydata* object) const noexcept { DestroyRubydata(object); }
};
using RubydataHolder = std::unique_ptr<Rubydata, RubydataDestroyer>;

RubydataHolder Create()
{
    return RubydataHolder(static_cast<Rubydata*>(CreateRubydata(nullptr)));
}

} // namespace

using RubydataTest = LeakCheckedTest;

TEST_F(RubydataTest, ConstructionReservesTheWholeTableOnceAndFillsIt)
{
    const RubydataHolder data = Create();
    // 20902 code points from U+4E00 to U+9FA5, six strings each, is 125412, reserved once so
    // Capacity equals Count.
    EXPECT_EQ(data->Readings->Capacity, 125412u);
    EXPECT_EQ(data->Readings->Count, 125412u);
    // The object, the list and its storage, and nothing else.
    EXPECT_EQ(standin::Live().Allocations, before.Allocations + 3);
    EXPECT_EQ(standin::Live().AllocatedBytes,
              before.AllocatedBytes +
                  std::int64_t(SizeOfRubydata() + sizeof(ReadingList) + ReadingStringCount * sizeof(WideString)));
    EXPECT_EQ(standin::Live().Strings, before.Strings + 125412);
}

TEST_F(RubydataTest, EachBlockAppendsItsRowsAfterThoseBefore)
{
    const RubydataHolder data = Create();
    data->CreateReadingList(); // a fresh, empty list in place of the built one
    ASSERT_EQ(TableUnits().size(), 21u);
    std::uint32_t block = 0;
    for (const TableUnit* unit : TableUnits()) {
        for (const LoaderBlock rows : *unit) {
            AppendBlock(*data, rows);
            ++block;
            // Each block adds 600 rows; 209 full blocks make 125400, so the 210th and last adds
            // the remaining 12.
            const std::uint32_t expected = block == 210 ? 125412 : 600 * block;
            ASSERT_EQ(data->Readings->Count, expected) << "after block " << block;
        }
    }
}

TEST_F(RubydataTest, CodePointsWithoutARowAnswerAnEmptyString)
{
    const RubydataHolder data = Create();
    // 0x2AAAF8AB: (c - 0x4E00) * 6 wraps around to 2 in 32 bits.
    const CodePoint outside[] = {0, 0x41, 0x4DFF, 0x9FA6, 0xFFFF, 0x10FFFF, 0x2AAAF8AB, 0xFFFFFFFF};
    for (const CodePoint c : outside) {
        for (const Accessor get : RowAccessors) {
            EXPECT_EQ((data.get()->*get)(c).Length(), 0u) << std::hex << c;
        }
    }
}

TEST_F(RubydataTest, EveryCallAnswersANewCopy)
{
    const RubydataHolder data = Create();
    const CodePoint c = FirstCodePoint;
    for (const Accessor get : RowAccessors) {
        const WideString first = (data.get()->*get)(c);
        const WideString second = (data.get()->*get)(c);
        EXPECT_EQ(first, second);
    }
    const std::int64_t strings = standin::Live().Strings;
    {
        const WideString copy = data->GetPinyin(c);
    }
    // Destroying the copy returns Strings to where it was, so the accessor keeps no string of its
    // own for the caller.
    EXPECT_EQ(standin::Live().Strings, strings);
}

TEST_F(RubydataTest, AnAccessorWhoseCopyRaisesChangesNothing)
{
    const RubydataHolder data = Create();
    const WideString expected = data->GetZhuyin(FirstCodePoint);
    const standin::LiveCounts held = standin::Live();
    // The first copy is the one the accessor makes for its answer.
    standin::ArmFault(FaultPoint::StringCopy, 1);
    EXPECT_THROW(data->GetZhuyin(FirstCodePoint), InjectedFault);
    EXPECT_EQ(standin::Live(), held);
    // After the failure the same call answers as before.
    EXPECT_EQ(data->GetZhuyin(FirstCodePoint), expected);
}

TEST_F(RubydataTest, TwoObjectsHoldEqualButSeparateLists)
{
    RubydataHolder first = Create();
    const RubydataHolder second = Create();
    ASSERT_EQ(first->Readings->Count, second->Readings->Count);
    // Separate storage, with equal contents element by element.
    EXPECT_NE(first->Readings->Elements, second->Readings->Elements);
    for (std::uint32_t i = 0; i < first->Readings->Count; ++i) {
        ASSERT_EQ(first->Readings->Elements[i], second->Readings->Elements[i]) << "index " << i;
    }
    const std::vector<std::string> kept = {Utf8(second->GetPinyin(LastCodePoint)),
                                           Utf8(second->GetPinyinStrokeKey(FirstCodePoint))};
    // Once the first object is gone, the second still answers the same at both ends of the table.
    first.reset();
    EXPECT_EQ(kept, (std::vector<std::string>{Utf8(second->GetPinyin(LastCodePoint)),
                                              Utf8(second->GetPinyinStrokeKey(FirstCodePoint))}));
}

TEST_F(RubydataTest, AFailureAnywhereInConstructionLeavesNothingBehind)
{
    // How many calls a whole construction makes at each point.
    const std::uint64_t builds = standin::Calls(FaultPoint::StringBuild);
    const std::uint64_t copies = standin::Calls(FaultPoint::StringCopy);
    Create().reset();
    const std::uint64_t buildCount = standin::Calls(FaultPoint::StringBuild) - builds;
    const std::uint64_t copyCount = standin::Calls(FaultPoint::StringCopy) - copies;
    // One build and one copy per row.
    ASSERT_EQ(buildCount, 125412u);
    ASSERT_EQ(copyCount, 125412u);

    struct Case {
        FaultPoint point;
        std::uint64_t nth;
    };
    std::vector<Case> cases = {{FaultPoint::Allocation, 1}, {FaultPoint::Allocation, 2}, {FaultPoint::Allocation, 3}};
    for (const std::uint64_t nth : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{600}, std::uint64_t{601},
                                    buildCount / 2, buildCount - 1, buildCount}) {
        cases.push_back({FaultPoint::StringBuild, nth});
        cases.push_back({FaultPoint::StringCopy, nth});
    }
    for (const Case& c : cases) {
        // Compared against before, the fixture's snapshot taken ahead of the test.
        ExpectCleanFailure(c.point, c.nth, before);
    }
}

TEST_F(RubydataTest, AFailingBlockKeepsTheStringsBeforeTheFailureAndNoTemporary)
{
    const RubydataHolder data = Create();
    const LoaderBlock firstBlock = (*TableUnits()[0])[0];
    struct Case {
        FaultPoint point;
        std::uint32_t nth;
    };
    for (const Case c : {Case{FaultPoint::StringBuild, 1}, Case{FaultPoint::StringBuild, 250},
                         Case{FaultPoint::StringCopy, 1}, Case{FaultPoint::StringCopy, 600}}) {
        // A fresh, empty list for each case.
        data->CreateReadingList();
        const std::int64_t strings = standin::Live().Strings;
        standin::ArmFault(c.point, c.nth);
        EXPECT_THROW(AppendBlock(*data, firstBlock), InjectedFault);
        standin::DisarmFaults();
        // Rows before the failing one stay: with the 600th copy failing, the first 599 are kept,
        // the whole block but its last.
        EXPECT_EQ(data->Readings->Count, c.nth - 1);
        // Strings grew by exactly nth - 1, so the failing row's built string was destroyed.
        EXPECT_EQ(standin::Live().Strings, strings + c.nth - 1) << "a temporary is still alive";
    }
}
