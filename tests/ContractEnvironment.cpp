// Fails the run on a break of the host's contract that no test's own check
// took: one made while the plug-in and the tests load, or in a test or suite
// set-up outside the leak-checked fixture.
#include "Support.h"

namespace {

class ContractEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { ExpectNoContractBreak("loading the tests"); }
    void TearDown() override { ExpectNoContractBreak("a test outside the leak-checked fixture"); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ContractEnvironment);

} // namespace
