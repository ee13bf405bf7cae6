#include "ContractListener.h"

#include <ostream>

namespace {

// Fails whatever gtest is running now (the run, a suite or a test) on any break.
void ExpectNone(const standin::ContractBreaks& breaks, const char* where)
{
    if (breaks != standin::ContractBreaks{}) {
        ADD_FAILURE() << where << " broke the host's contract: " << standin::Describe(breaks);
    }
}

standin::ContractBreaks Sum(const standin::ContractBreaks& a, const standin::ContractBreaks& b)
{
    return {a.WideStringCounts + b.WideStringCounts, a.AsciiStringCounts + b.AsciiStringCounts,
            a.NullReleases + b.NullReleases, a.ForeignReleases + b.ForeignReleases};
}

} // namespace

void ContractListener::OnEnvironmentsSetUpEnd(const ::testing::UnitTest&)
{
    ExpectNone(standin::TakeContractBreaks(), "loading the tests or setting up their environment");
}

void ContractListener::OnTestStart(const ::testing::TestInfo&)
{
    // Anything not yet taken was made by the suite's set-up, not by this test.
    suiteSetUp = Sum(suiteSetUp, standin::TakeContractBreaks());
}

void ContractListener::OnTestEnd(const ::testing::TestInfo&)
{
    ExpectNone(standin::TakeContractBreaks(), "the test");
}

void ContractListener::OnTestSuiteEnd(const ::testing::TestSuite&)
{
    ExpectNone(Sum(suiteSetUp, standin::TakeContractBreaks()), "the suite's set-up or tear-down");
    suiteSetUp = {};
}

void ContractListener::OnEnvironmentsTearDownEnd(const ::testing::UnitTest&)
{
    ExpectNone(standin::TakeContractBreaks(), "tearing down the tests' environment");
}
