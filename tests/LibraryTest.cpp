// The built plug-in as the host loads it: one exported symbol, the load order
// seen through registration, and a full load-to-unload cycle that leaves
// nothing behind.
#include "Process.h"
#include "Support.h"

#include "host/DynamicLibrary.h"
#include "host/HostObject.h"
#include "host/HostSession.h"
#include "host/Interfaces.h"

#include <sstream>

using LibraryTest = LeakCheckedTest;

TEST_F(LibraryTest, ExportsGetPlugInAndNothingElse)
{
    // nm -D --defined-only prints each dynamic symbol the library defines as address, kind and
    // name; the loop reads those three tokens at a time.
    const ProcessResult symbols = RunProgram("nm", {"-D", "--defined-only", READINGS_PLUGIN});
    ASSERT_EQ(symbols.exitCode, 0);
    std::istringstream lines(symbols.output);
    std::string address, kind, name;
    std::vector<std::string> names;
    while (lines >> address >> kind >> name) {
        names.push_back(name);
    }
    // Exactly one defined export, by name.
    EXPECT_EQ(names, std::vector<std::string>{"GetPlugIn"});
}

TEST_F(LibraryTest, ACycleFromLoadToUnloadLeavesNothingBehind)
{
    standin::HostSession session;
    // Registrations made during the library's lifetime land in this session; it is cleared only
    // after the library scope has closed.
    standin::SetExecutionContextSession(&session);
    {
        const DynamicLibrary library(READINGS_PLUGIN);
        const auto getPlugIn = reinterpret_cast<GetPlugInFunction>(library.Symbol(GetPlugInName));
        ASSERT_NE(getPlugIn, nullptr);
        IPlugIn* const plugIn = getPlugIn();
        // A second call returns the same entry object.
        EXPECT_EQ(getPlugIn(), plugIn);

        int handle = 0;
        plugIn->PrepareResourceFile(&handle);
        // Two accesses give copies of the same file, with equal serials.
        EXPECT_EQ(plugIn->GetResourceFile().Serial(), plugIn->GetResourceFile().Serial());
        plugIn->RegisterImplementations(9);

        // The load order, as the host sees it: the service registered first.
        const std::vector<standin::Registration>& made = session.Registry().Registrations();
        ASSERT_EQ(made.size(), 2u);
        EXPECT_EQ(made[0].ImplementationID, 0x1E5D01u);
        EXPECT_EQ(made[1].ImplementationID, 0x1E5D00u);

        standin::HostObject owner;
        IPMUnknown* const object = made[1].Create(&owner);
        const auto* readings = static_cast<const ITessarynData*>(object);
        // 21 units from 0x4E00 cover 20 × 1,000 + 902 = 20,902 code points, ending at 0x9FA5;
        // 0x9FA6 lies past the table and answers an empty string.
        EXPECT_EQ(readings->GetPinyin(0x9FA6).Length(), 0u);
        made[1].Destroy(object);
        EXPECT_EQ(owner.References(), 0);
        // One more file than before: the file prepared above is still alive.
        EXPECT_EQ(standin::Live().Files, before.Files + 1) << "the prepared file lives until unload";
    }
    standin::SetExecutionContextSession(nullptr);
    // Once the library is unloaded, every live count is back to the fixture's snapshot.
    EXPECT_EQ(standin::Live(), before) << "unloading did not delete the resource file";
}
