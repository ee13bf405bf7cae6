// The factory entries as the host sees them after load: their order, their
// callbacks, and the owner forwarding that both implementations share.
#include "Support.h"

#include "host/HostObject.h"
#include "host/Interfaces.h"
#include "plugin/CltstartShut.h"
#include "plugin/FactoryEntry.h"
#include "readings/Rubydata.h"

#include <vector>

namespace {

// Follows FactoryList from its head through Next until null, so the vector keeps list order; the
// first test relies on the service entry coming first.
std::vector<const FactoryEntry*> Entries()
{
    std::vector<const FactoryEntry*> entries;
    for (const FactoryEntry* entry = FactoryList; entry != nullptr; entry = entry->Next) {
        entries.push_back(entry);
    }
    return entries;
}

// Destroys an object through its entry when the test ends.
struct Made {
    // Declared after owner in the loops below, so it is destroyed first, while the owner still
    // lives.
    const FactoryEntry& entry;
    IPMUnknown* object;
    ~Made() { entry.Destroy(object); }
};

} // namespace

using FactoryTest = LeakCheckedTest;

TEST_F(FactoryTest, AfterLoadTheListHoldsTheServiceThenTheReadings)
{
    const std::vector<const FactoryEntry*> entries = Entries();
    // A fatal check, so the indexing below stays in range.
    ASSERT_EQ(entries.size(), 2u);

    EXPECT_EQ(entries[0]->ImplementationID, 0x1E5D01u);
    EXPECT_EQ(entries[0]->Create, &CreateCltstartShut);
    EXPECT_EQ(entries[0]->Destroy, &DestroyCltstartShut);
    EXPECT_EQ(entries[0]->SizeOf, &SizeOfCltstartShut);
    EXPECT_EQ(entries[0]->Extra1, nullptr);

    EXPECT_EQ(entries[1]->ImplementationID, 0x1E5D00u);
    EXPECT_EQ(entries[1]->Create, &CreateRubydata);
    EXPECT_EQ(entries[1]->Destroy, &DestroyRubydata);
    EXPECT_EQ(entries[1]->SizeOf, &SizeOfRubydata);
    // Only the readings entry has an Extra1 callback; the service's is null.
    EXPECT_EQ(entries[1]->Extra1, &Extra1OfRubydata);

    for (const FactoryEntry* entry : entries) {
        EXPECT_EQ(entry->Extra2, nullptr);
        EXPECT_EQ(entry->Extra3, nullptr);
    }
}

TEST_F(FactoryTest, TheServiceAllocatesWhatSizeOfAnswers)
{
    IPMUnknown* const object = CreateCltstartShut(nullptr);
    // One more live allocation, larger by exactly SizeOf: Create makes a single host allocation of
    // that size.
    EXPECT_EQ(standin::Live().Allocations, before.Allocations + 1);
    EXPECT_EQ(standin::Live().AllocatedBytes, before.AllocatedBytes + std::int64_t(SizeOfCltstartShut()));
    DestroyCltstartShut(object);
}

TEST_F(FactoryTest, DeletingTheServiceThroughItsDestructorGivesTheBlockBackToTheHost)
{
    standin::HostObject owner;
    IPMUnknown* const object = CreateCltstartShut(&owner);
    EXPECT_EQ(standin::Live().Allocations, before.Allocations + 1);
    // As a host that holds the object by its class deletes it; the teardown
    // checks that the block went back to the host's allocator.
    delete static_cast<CltstartShut*>(object);
    // Deleting the object released no reference to the owner.
    EXPECT_EQ(owner.References(), 0);
}

TEST_F(FactoryTest, DestroyWithNullDoesNothingAndLeavesTheAllocatorAlone)
{
    for (const FactoryEntry* entry : Entries()) {
        // Destroy of null must record no contract break for any entry; the hex ID names the entry
        // that failed.
        entry->Destroy(nullptr);
        EXPECT_EQ(standin::TakeContractBreaks(), standin::ContractBreaks{}) << std::hex << entry->ImplementationID;
    }
    // The language may hand a deallocation function null; the host's allocator must not see it.
    CltstartShut::operator delete(nullptr);
    EXPECT_EQ(standin::TakeContractBreaks(), standin::ContractBreaks{});
}

TEST_F(FactoryTest, CreateFailsCleanlyWhenTheAllocatorRaises)
{
    for (const FactoryEntry* entry : Entries()) {
        // Arms a fault on the next allocation for each entry in turn, so each Create must let the
        // fault through rather than swallow it.
        standin::ArmFault(standin::FaultPoint::Allocation, 1);
        EXPECT_THROW(entry->Create(nullptr), standin::InjectedFault);
    }
}

TEST_F(FactoryTest, QueriesGoToTheOwner)
{
    for (const FactoryEntry* entry : Entries()) {
        standin::HostObject owner;
        standin::HostObject other;
        // Queries forwarded to owner are answered with other while Answer is set.
        owner.Answer = &other;
        const Made made{*entry, entry->Create(&owner)};
        // Creating the object takes no reference to its owner.
        EXPECT_EQ(owner.References(), 0) << "Create took a reference to the owner";

        // The unknown-interface query answers the owner itself and adds one reference, without
        // being recorded as a query.
        EXPECT_EQ(made.object->Query(UnknownInterfaceID), &owner);
        EXPECT_EQ(owner.References(), 1);
        EXPECT_TRUE(owner.Queries().empty()) << "306 is answered without asking the owner";

        // Any other ID is forwarded: the owner records 0x1234 and returns its Answer.
        EXPECT_EQ(made.object->Query(0x1234), &other);
        EXPECT_EQ(owner.Queries(), std::vector<std::uint32_t>{0x1234});
        owner.Answer = nullptr;
        EXPECT_EQ(made.object->Query(0x4321), nullptr);

        made.object->AddReference();
        // AddReference is forwarded too: 1 from the query plus 1 gives 2, and the two releases
        // below bring it back to 0.
        EXPECT_EQ(owner.References(), 2);
        made.object->Release();
        made.object->Release();
        EXPECT_EQ(owner.References(), 0);
        other.Release();
    }
}

TEST_F(FactoryTest, WithoutAnOwnerQueriesAnswerNull)
{
    for (const FactoryEntry* entry : Entries()) {
        const Made made{*entry, entry->Create(nullptr)};
        // With a null owner every query answers null, and AddReference and Release must still
        // return normally.
        EXPECT_EQ(made.object->Query(UnknownInterfaceID), nullptr);
        EXPECT_EQ(made.object->Query(0x1234), nullptr);
        made.object->AddReference();
        made.object->Release();
    }
}

TEST_F(FactoryTest, DestroyLeavesTheOwnerAlone)
{
    for (const FactoryEntry* entry : Entries()) {
        standin::HostObject owner;
        // Destroy neither releases nor queries the owner.
        entry->Destroy(entry->Create(&owner));
        EXPECT_EQ(owner.References(), 0);
        EXPECT_TRUE(owner.Queries().empty());
    }
}

TEST_F(FactoryTest, StartupAndShutdownDoNothing)
{
    standin::HostObject owner;
    IPMUnknown* const object = CreateCltstartShut(&owner);
    auto* const service = static_cast<IStartupShutdownService*>(object);
    // Snapshot taken after creation, so only the effect of the calls below is measured; the odd
    // order, Shutdown first and Startup twice, must change nothing.
    const standin::LiveCounts start = standin::Live();
    service->Shutdown();
    service->Startup();
    service->Startup();
    service->Shutdown();
    EXPECT_EQ(standin::Live(), start);
    EXPECT_EQ(owner.References(), 0);
    EXPECT_TRUE(owner.Queries().empty());
    DestroyCltstartShut(object);
}
