// ReadingList: exact reservation, 3/2 growth, appending its own strings, and
// the strong guarantee when the allocator or a string copy raises.
#include "Support.h"

#include "readings/ReadingList.h"

#include <vector>

using standin::FaultPoint;
using standin::InjectedFault;

namespace {

std::string Label(std::uint32_t i)
{
    // "s0", "s1" and so on give each element a value that names its index.
    std::string label = "s";
    label += std::to_string(i);
    return label;
}

void AppendLabels(ReadingList& list, std::uint32_t count)
{
    // Labels continue from Count, so element i always holds Label(i); end is fixed before the loop
    // because each Append raises Count.
    for (std::uint32_t i = list.Count, end = list.Count + count; i < end; ++i) {
        list.Append(Ascii(Label(i).c_str()));
    }
}

std::vector<std::string> Contents(const ReadingList& list)
{
    std::vector<std::string> out;
    for (std::uint32_t i = 0; i < list.Count; ++i) {
        out.push_back(Utf8(list.Elements[i]));
    }
    return out;
}

} // namespace

using ReadingListTest = LeakCheckedTest;

TEST_F(ReadingListTest, ReservesExactlyAndNeverShrinks)
{
    ReadingList list;
    list.Reserve(0);
    // Reserve(0) leaves Elements null and allocates nothing.
    EXPECT_EQ(list.Elements, nullptr);
    EXPECT_EQ(standin::Live().Allocations, before.Allocations);

    list.Reserve(125412);
    EXPECT_EQ(list.Capacity, 125412u);
    EXPECT_EQ(list.Count, 0u);
    EXPECT_EQ(standin::Live().Allocations, before.Allocations + 1);
    // Exactly Capacity strings are allocated, with no spare room; 125412 is also the row count a
    // Rubydata reserves.
    EXPECT_EQ(standin::Live().AllocatedBytes, before.AllocatedBytes + 125412 * std::int64_t{sizeof(WideString)});

    WideString* const storage = list.Elements;
    // A smaller or equal request keeps both storage and capacity: the list never shrinks or
    // reallocates for nothing.
    list.Reserve(100);
    list.Reserve(125412);
    EXPECT_EQ(list.Elements, storage);
    EXPECT_EQ(list.Capacity, 125412u);
}

TEST_F(ReadingListTest, ReservationKeepsTheStringsAlreadyHeld)
{
    ReadingList list;
    AppendLabels(list, 5);
    // Five appends left the list at capacity 8; growing to 40 copies all five in order.
    list.Reserve(40);
    EXPECT_EQ(list.Capacity, 40u);
    EXPECT_EQ(Contents(list), (std::vector<std::string>{"s0", "s1", "s2", "s3", "s4"}));
}

TEST_F(ReadingListTest, AppendsIntoTheReservationWithoutMovingIt)
{
    ReadingList list;
    list.Reserve(1000);
    WideString* const storage = list.Elements;
    AppendLabels(list, 1000);
    EXPECT_EQ(list.Elements, storage);
    EXPECT_EQ(list.Count, 1000u);
    EXPECT_EQ(list.Capacity, 1000u);
    EXPECT_EQ(Utf8(list.Elements[999]), "s999");
}

TEST_F(ReadingListTest, GrowsFromEmptyByHalvesFromEight)
{
    ReadingList list;
    std::vector<std::uint32_t> capacities;
    for (std::uint32_t i = 0; i < 28; ++i) {
        AppendLabels(list, 1);
        capacities.push_back(list.Capacity);
    }
    // The first append on an empty list reserves 8, then a full list grows by half rounded down:
    // 8, 12, 18, 27, and 27 + 13 = 40 on the 28th append.
    const std::vector<std::uint32_t> expected = {8,  8,  8,  8,  8,  8,  8,  8,  12, 12, 12, 12, 18, 18,
                                                 18, 18, 18, 18, 27, 27, 27, 27, 27, 27, 27, 27, 27, 40};
    EXPECT_EQ(capacities, expected);
    for (std::uint32_t i = 0; i < list.Count; ++i) {
        EXPECT_EQ(Utf8(list.Elements[i]), Label(i));
    }
}

TEST_F(ReadingListTest, AFullListGrowsByItsOwnRule)
{
    struct Case {
        std::uint32_t reserved;
        std::uint32_t grown;
    };
    for (const Case c :
         {Case{1, 8}, Case{2, 8}, Case{3, 8}, Case{4, 6}, Case{5, 7}, Case{6, 9}, Case{7, 10}, Case{8, 12}}) {
        ReadingList list;
        list.Reserve(c.reserved);
        AppendLabels(list, c.reserved + 1);
        EXPECT_EQ(list.Capacity, c.grown) << "reserved " << c.reserved;
        EXPECT_EQ(Utf8(list.Elements[c.reserved]), Label(c.reserved));
    }
}

TEST_F(ReadingListTest, AppendsItsOwnStringWithRoomAndWhenGrowing)
{
    for (const std::uint32_t capacity : {10u, 8u}) {
        ReadingList list;
        list.Reserve(capacity);
        AppendLabels(list, 8);
        // The argument refers into Elements; at capacity 8 the append has to grow, so the test
        // checks that the string is still copied right when its old storage is replaced, and
        // capacity 10 covers the case with room.
        list.Append(list.Elements[3]);
        EXPECT_EQ(list.Count, 9u);
        EXPECT_EQ(Utf8(list.Elements[8]), "s3") << "capacity " << capacity;
        EXPECT_EQ(Utf8(list.Elements[3]), "s3");
    }
}

TEST_F(ReadingListTest, AFailedOperationLeavesTheListAsItWas)
{
    struct Case {
        const char* what;
        std::uint32_t reserved; // then filled with 4 strings
        FaultPoint point;
        std::uint64_t nth;
        bool reserve; // Reserve(20) instead of Append
    };
    // nth counts calls after arming: growth copies the four old strings (calls 1 to 4) before the
    // new one (call 5), and with room the new string's copy is call 1.
    const Case cases[] = {
        {"append with room, copy raises", 8, FaultPoint::StringCopy, 1, false},
        {"growth, allocation raises", 4, FaultPoint::Allocation, 1, false},
        {"growth, first old string's copy raises", 4, FaultPoint::StringCopy, 1, false},
        {"growth, last old string's copy raises", 4, FaultPoint::StringCopy, 4, false},
        {"growth, new string's copy raises", 4, FaultPoint::StringCopy, 5, false},
        {"reservation, allocation raises", 4, FaultPoint::Allocation, 1, true},
        {"reservation, a copy raises", 4, FaultPoint::StringCopy, 3, true},
    };
    for (const Case& c : cases) {
        ReadingList list;
        list.Reserve(c.reserved);
        AppendLabels(list, 4);
        const WideString extra = Ascii("extra");
        WideString* const storage = list.Elements;
        const standin::LiveCounts held = standin::Live();

        standin::ArmFault(c.point, c.nth);
        // reserve chooses Reserve(20) in place of Append.
        EXPECT_THROW(c.reserve ? list.Reserve(20) : list.Append(extra), InjectedFault) << c.what;
        standin::DisarmFaults();

        EXPECT_EQ(list.Elements, storage) << c.what;
        EXPECT_EQ(list.Capacity, c.reserved) << c.what;
        EXPECT_EQ(list.Count, 4u) << c.what;
        EXPECT_EQ(Contents(list), (std::vector<std::string>{"s0", "s1", "s2", "s3"})) << c.what;
        // Equal live counts: neither new storage nor any copy made before the failure outlives it.
        EXPECT_EQ(standin::Live(), held) << c.what << ": new storage or copies left alive";
    }
}
