// The plug-in loaded and unloaded many times over, as a host that opens and
// closes it would: after each cycle everything it made is gone.
#include "Support.h"

#include "host/LoadedPlugIn.h"

using LoadCycleTest = LeakCheckedTest;

TEST_F(LoadCycleTest, AHundredCyclesLeaveNothingBehind)
{
    for (int cycle = 0; cycle < 100; ++cycle) {
        {
            // Load, GetPlugIn, PrepareResourceFile, registration and create;
            // leaving the scope destroys the object and unloads the library.
            const LoadedPlugIn plugIn(READINGS_PLUGIN);
            EXPECT_EQ(plugIn.Readings().GetPinyinStrokeKey(0x9FA5).ToUtf8(), "YU4,26;");
            EXPECT_EQ(plugIn.Readings().GetZhuyin(0x4E00).ToUtf8(), "ㄧ");
        }
        ASSERT_EQ(standin::Live(), before) << "after cycle " << cycle;
    }
}
