// Every test program holds each test to the host's contract: a break fails the
// test (or the suite's set-up) that made it, and nothing else, even when the
// tests run one after another in one process.
#include "Process.h"

#include <gtest/gtest.h>

TEST(ContractListenerTest, ABreakFailsTheTestOrSuiteThatMadeItAndNoOther)
{
    const ProcessResult result = RunProgram(CONTRACT_LISTENER_PROBE, {"--gtest_color=no"});
    EXPECT_EQ(result.exitCode, 1) << result.output;
    struct Case {
        const char* test;
        bool passes;
    };
    // clang-format off
    const Case cases[] = {
        {"OutsideTheFixture.ReleasesNull", false},
        {"OutsideTheFixture.BreaksNothing", true},
        {"InTheFixture.BreaksNothing", true},
        {"InTheFixture.TakesTheBreakItMakesOnPurpose", true},
        {"SuiteSetUp.BreaksNothing", true},
        {"SuiteSetUp.BreaksNothingEither", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::string line = std::string(c.passes ? "[       OK ] " : "[  FAILED  ] ") + c.test + " (";
        EXPECT_NE(result.output.find(line), std::string::npos) << line << "\n" << result.output;
    }
    EXPECT_NE(result.output.find("[  FAILED  ] SuiteSetUp: SetUpTestSuite or TearDownTestSuite"), std::string::npos)
        << result.output;
    // Each break reported once: the test's, then the suite's.
    EXPECT_EQ(Occurrences(result.output, "broke the host's contract: 1 call of RTLCompatibleDeleteDelegate of null"),
              2u)
        << result.output;
}
