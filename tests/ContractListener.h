// Charges each break of the host's contract to the test that made it, fixture
// or not: a listener on the test program's events that takes the stand-in's
// count of breaks as each test starts and ends. A break made in a suite's
// set-up or tear-down fails that suite; one made while the tests load, or in
// a global environment, fails the run. A test that makes breaks on purpose
// takes them itself (standin::TakeContractBreaks) and compares exact counts.
// Append it to the listeners after InitGoogleTest, so that it comes after the
// result printer and a failure it adds is printed with its test.
#pragma once

#include "host/StandIn.h"

#include <gtest/gtest.h>

class ContractListener final : public ::testing::EmptyTestEventListener {
public:
    void OnEnvironmentsSetUpEnd(const ::testing::UnitTest&) override;
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;
    void OnTestSuiteEnd(const ::testing::TestSuite&) override;
    void OnEnvironmentsTearDownEnd(const ::testing::UnitTest&) override;

private:
    // Made in the running suite's set-up, taken as its first test started.
    standin::ContractBreaks suiteSetUp{};
};
