// Registration with the host's registry: the exact calls, their order, and the
// registry given back however the walk ends.
#include "Support.h"

#include "host/HostSession.h"
#include "plugin/CltstartShut.h"
#include "plugin/PlugIn.h"
#include "readings/Rubydata.h"

#include <string>
#include <vector>

using standin::FaultPoint;
using standin::InjectedFault;

namespace {

// Any id will do; the log names it in decimal, which Sequence builds with to_string.
constexpr std::uint32_t PlugInID = 0xABCDEF01;

std::vector<std::string> Sequence(std::uint32_t plugInID)
{
    const std::string id = std::to_string(plugInID);
    // The walk in order: get the session, query it, register the two factories, 0x1e5d01 before
    // 0x1e5d00, then release the registry once.
    return {"GetExecutionContextSession", "Query 260", "RegisterFactory " + id + " 0x1e5d01",
            "RegisterFactory " + id + " 0x1e5d00", "Registry Release"};
}

} // namespace

class RegistrationTest : public LeakCheckedTest {
protected:
    void SetUp() override
    {
        LeakCheckedTest::SetUp();
        standin::SetExecutionContextSession(&session);
    }
    void TearDown() override
    {
        // Cleared first so no later test can reach this fixture's session; zero references mean
        // each registry obtained was given back once.
        standin::SetExecutionContextSession(nullptr);
        EXPECT_EQ(session.Registry().References(), 0) << "the registry was not given back exactly once";
        EXPECT_EQ(session.References(), 0) << "the session's references changed";
        LeakCheckedTest::TearDown();
    }

    standin::HostSession session;
};

TEST_F(RegistrationTest, RegistersBothFactoriesWithExactlyTheseCalls)
{
    ThePlugIn.RegisterImplementations(PlugInID);
    EXPECT_EQ(session.Log(), Sequence(PlugInID));

    const std::vector<standin::Registration>& made = session.Registry().Registrations();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].PlugInID, PlugInID);
    EXPECT_EQ(made[0].ImplementationID, 0x1E5D01u);
    EXPECT_EQ(made[0].Create, &CreateCltstartShut);
    EXPECT_EQ(made[0].Destroy, &DestroyCltstartShut);
    EXPECT_EQ(made[0].SizeOf, &SizeOfCltstartShut);
    EXPECT_EQ(made[0].Extra1, nullptr);
    EXPECT_EQ(made[1].PlugInID, PlugInID);
    EXPECT_EQ(made[1].ImplementationID, 0x1E5D00u);
    EXPECT_EQ(made[1].Create, &CreateRubydata);
    EXPECT_EQ(made[1].Destroy, &DestroyRubydata);
    EXPECT_EQ(made[1].SizeOf, &SizeOfRubydata);
    // Only the second factory has an Extra1 function.
    EXPECT_EQ(made[1].Extra1, &Extra1OfRubydata);
    for (const standin::Registration& registration : made) {
        EXPECT_EQ(registration.Extra2, nullptr);
        EXPECT_EQ(registration.Extra3, nullptr);
    }
}

TEST_F(RegistrationTest, RegisteringTwiceRepeatsTheWholeSequence)
{
    ThePlugIn.RegisterImplementations(1);
    // Nothing is kept between calls: the second call gets the session and the registry again.
    ThePlugIn.RegisterImplementations(2);
    std::vector<std::string> expected = Sequence(1);
    const std::vector<std::string> second = Sequence(2);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(session.Log(), expected);
    EXPECT_EQ(session.Registry().Registrations().size(), 4u);
}

TEST_F(RegistrationTest, ARegistryFailureStopsTheWalkAndGivesTheRegistryBack)
{
    standin::ArmFault(FaultPoint::Registration, 1);
    EXPECT_THROW(ThePlugIn.RegisterImplementations(PlugInID), InjectedFault);
    EXPECT_TRUE(session.Registry().Registrations().empty());
    // The first RegisterFactory fails, so nothing is registered, yet the registry is still
    // released last.
    EXPECT_EQ(session.Log().back(), "Registry Release");

    // Cleared so the second run's log is checked on its own.
    session.Log().clear();
    standin::ArmFault(FaultPoint::Registration, 2);
    EXPECT_THROW(ThePlugIn.RegisterImplementations(PlugInID), InjectedFault);
    // The first factory stays registered: a failure undoes nothing already done.
    ASSERT_EQ(session.Registry().Registrations().size(), 1u);
    EXPECT_EQ(session.Registry().Registrations()[0].ImplementationID, 0x1E5D01u);
    // The failing call is logged too, so the log is the full sequence with one release.
    EXPECT_EQ(session.Log(), Sequence(PlugInID)) << "every call made, the registry released once";
}

TEST_F(RegistrationTest, ASessionFailurePassesOnWithNothingHeld)
{
    for (const std::uint64_t nth : {1, 2}) { // GetExecutionContextSession, then the session's Query
        session.Log().clear();
        standin::ArmFault(FaultPoint::Session, nth);
        EXPECT_THROW(ThePlugIn.RegisterImplementations(PlugInID), InjectedFault);
        EXPECT_TRUE(session.Registry().Registrations().empty());
        // The failing call is logged and nothing after it: no registry was obtained, so none is
        // released.
        EXPECT_EQ(session.Log().size(), nth) << "the walk went on after the failure";
    }
}

TEST_F(RegistrationTest, WithoutASessionTheCallReturnsQuietly)
{
    // The plug-in has nowhere to register, and no way to reach the fixture's
    // session: all it may do is return, without touching the missing session
    // or raising.
    standin::SetExecutionContextSession(nullptr);
    EXPECT_NO_THROW(ThePlugIn.RegisterImplementations(PlugInID));
}

TEST_F(RegistrationTest, WithoutARegistryNothingIsRegisteredOrReleased)
{
    // Query gives no registry, so the walk ends there with nothing to release.
    session.AnswersRegistry = false;
    ThePlugIn.RegisterImplementations(PlugInID);
    EXPECT_EQ(session.Log(), (std::vector<std::string>{"GetExecutionContextSession", "Query 260"}));
}
