// The test programs' main: gtest's, with every test held to the host's contract.
#include "ContractListener.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ContractListener);
    return RUN_ALL_TESTS();
}
