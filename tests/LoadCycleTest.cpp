// The plug-in loaded and unloaded many times over, as a host that opens and
// closes it would: after each cycle everything it made is gone.
#include "Support.h"

#include "host/DynamicLibrary.h"
#include "host/HostObject.h"
#include "host/HostSession.h"
#include "host/Interfaces.h"

namespace {

void LoadUseAndUnload()
{
    standin::HostSession session;
    standin::SetExecutionContextSession(&session);
    {
        const DynamicLibrary library(READINGS_PLUGIN);
        const auto getPlugIn = reinterpret_cast<GetPlugInFunction>(library.Symbol(GetPlugInName));
        ASSERT_NE(getPlugIn, nullptr);
        IPlugIn* const plugIn = getPlugIn();
        int handle = 0;
        plugIn->PrepareResourceFile(&handle);
        plugIn->RegisterImplementations(1);
        const standin::Registration* const factory = session.Registry().Find(0x1E5D00);
        ASSERT_NE(factory, nullptr);
        standin::HostObject owner;
        IPMUnknown* const object = factory->Create(&owner);
        const auto* readings = static_cast<const ITessarynData*>(object);
        EXPECT_EQ(readings->GetPinyinStrokeKey(0x9FA5).ToUtf8(), "YU4,26;");
        EXPECT_EQ(readings->GetZhuyin(0x4E00).ToUtf8(), "ㄧ");
        factory->Destroy(object);
    }
    standin::SetExecutionContextSession(nullptr);
    EXPECT_EQ(session.Registry().References(), 0);
}

} // namespace

using LoadCycleTest = LeakCheckedTest;

TEST_F(LoadCycleTest, AHundredCyclesLeaveNothingBehind)
{
    for (int cycle = 0; cycle < 100; ++cycle) {
        LoadUseAndUnload();
        ASSERT_EQ(standin::Live(), before) << "after cycle " << cycle;
    }
}
