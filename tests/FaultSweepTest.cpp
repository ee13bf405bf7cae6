// Construction made to fail at many points of the whole table: at every block
// boundary, at the first and last 50 calls and at 1,000 points spread evenly,
// for both string construction and string copy, and at every allocation. Each
// time the exception must reach the caller of CreateRubydata and nothing may
// stay alive.
#include "ConstructionFailure.h"

#include <set>
#include <tuple>
#include <vector>

using standin::FaultPoint;

namespace {

// Each of the 125,412 strings is built once and copied once into the list.
constexpr std::uint64_t CallsPerConstruction = ReadingStringCount;
constexpr unsigned Shares = 4; // the sweep of one point is split in this many tests, to run in parallel

std::vector<std::uint64_t> SweepPoints()
{
    std::set<std::uint64_t> points;
    for (std::uint64_t boundary = 0; boundary <= CallsPerConstruction; boundary += 600) {
        for (const std::uint64_t call : {boundary, boundary + 1}) { // last of one block, first of the next
            if (call >= 1 && call <= CallsPerConstruction) {
                points.insert(call);
            }
        }
    }
    points.insert(CallsPerConstruction - 11); // the first string of the two-row last block
    for (std::uint64_t i = 1; i <= 50; ++i) {
        points.insert(i);
        points.insert(CallsPerConstruction + 1 - i);
    }
    for (std::uint64_t i = 0; i < 1000; ++i) {
        points.insert(1 + i * (CallsPerConstruction - 1) / 999);
    }
    return {points.begin(), points.end()};
}

std::string SweepName(const ::testing::TestParamInfo<std::tuple<FaultPoint, unsigned>>& sweep)
{
    const FaultPoint point = std::get<0>(sweep.param);
    return std::string(point == FaultPoint::StringBuild ? "Build" : "Copy") + std::to_string(std::get<1>(sweep.param));
}

} // namespace

class FaultSweepTest : public LeakCheckedTest,
                       public ::testing::WithParamInterface<std::tuple<FaultPoint, unsigned>> {};

TEST_P(FaultSweepTest, EveryFailureReachesTheCallerAndLeavesNothing)
{
    const auto [point, share] = GetParam();
    const std::vector<std::uint64_t> points = SweepPoints();
    for (std::size_t i = share; i < points.size(); i += Shares) {
        ExpectCleanFailure(point, points[i], before);
        if (HasFailure()) {
            return; // one report is enough to go on
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Strings, FaultSweepTest,
                         ::testing::Combine(::testing::Values(FaultPoint::StringBuild, FaultPoint::StringCopy),
                                            ::testing::Range(0u, Shares)),
                         SweepName);

using AllocationSweepTest = LeakCheckedTest;

TEST_F(AllocationSweepTest, EveryAllocationOfAConstructionCanFail)
{
    // The object, the list, the list's storage.
    for (const std::uint64_t nth : {1, 2, 3}) {
        ExpectCleanFailure(FaultPoint::Allocation, nth, before);
    }
    const std::uint64_t start = standin::Calls(FaultPoint::Allocation);
    DestroyRubydata(CreateRubydata(nullptr));
    EXPECT_EQ(standin::Calls(FaultPoint::Allocation) - start, 3u);
}
