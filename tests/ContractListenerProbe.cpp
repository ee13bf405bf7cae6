// contract-listener-probe: tests that break the host's contract in each place
// a test program can, run in one process by ContractListenerTest, which
// expects exactly the breaking test and the breaking suite to fail.
#include "Support.h"

#include "host/Allocator.h"

TEST(OutsideTheFixture, ReleasesNull)
{
    D2Uzavuv::RTLCompatibleDeleteDelegate(nullptr);
}

TEST(OutsideTheFixture, BreaksNothing) {}

using InTheFixture = LeakCheckedTest;

TEST_F(InTheFixture, BreaksNothing) {}

TEST_F(InTheFixture, TakesTheBreakItMakesOnPurpose)
{
    D2Uzavuv::RTLCompatibleDeleteDelegate(nullptr);
    EXPECT_EQ(standin::TakeContractBreaks(), (standin::ContractBreaks{0, 0, 1, 0}));
}

class SuiteSetUp : public ::testing::Test {
protected:
    static void SetUpTestSuite() { D2Uzavuv::RTLCompatibleDeleteDelegate(nullptr); }
};

TEST_F(SuiteSetUp, BreaksNothing) {}

TEST_F(SuiteSetUp, BreaksNothingEither) {}
