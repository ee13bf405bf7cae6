// The entry object: its constant answers, the host's value, and the resource
// file record, byte for byte, through preparation, access and failures.
#include "Support.h"

#include "plugin/PlugIn.h"
#include "plugin/ResourceFileInfo.h"

#include <array>
#include <cstring>

using standin::FaultPoint;
using standin::InjectedFault;

// Declared here so the test can call the library's exported entry directly.
extern "C" IPlugIn* GetPlugIn();

namespace {

using RecordBytes = std::array<unsigned char, 32>;

// Copies the record's raw bytes, so comparisons also cover padding and reserved bytes that field
// checks would miss.
RecordBytes BytesOf(const MBaseResourceAccess::ResourceFileInfo& record)
{
    RecordBytes bytes;
    std::memcpy(bytes.data(), &record, bytes.size());
    return bytes;
}

} // namespace

// Gives every test the record as it is at load, and puts it back afterwards.
class PlugInTest : public LeakCheckedTest {
protected:
    // Keeps the record as the library left it, then starts each test from the load-time values,
    // before the base class takes its live counts, so one test's preparation cannot leak into the
    // next.
    void SetUp() override
    {
        saved = PlugInResourceFileInfo;
        PlugInResourceFileInfo = {1, 0, -1, 0, {}, nullptr, nullptr};
        LeakCheckedTest::SetUp();
    }
    // Deletes whatever file the test left recorded (a null pointer deletes nothing) before the
    // base teardown checks live counts, then restores the saved record.
    void TearDown() override
    {
        delete PlugInResourceFileInfo.File;
        PlugInResourceFileInfo = saved;
        LeakCheckedTest::TearDown();
    }

    MBaseResourceAccess::ResourceFileInfo saved{};
};

TEST_F(PlugInTest, GetPlugInAnswersTheOneEntryObject)
{
    // The exported entry answers the one global object, the same on every call.
    EXPECT_EQ(GetPlugIn(), &ThePlugIn);
    EXPECT_EQ(GetPlugIn(), GetPlugIn());
}

TEST_F(PlugInTest, ConstantAnswersAndTheHostValue)
{
    // A fresh object starts with host value 0.
    PlugIn plugIn;
    EXPECT_EQ(plugIn.GetHostValue(), 0);
    // Extremes included: each value must come back unchanged, and the no-operation call and the
    // flag queries must not touch it.
    for (const std::int32_t value : {42, -1, 0, INT32_MIN}) {
        plugIn.SetHostValue(value);
        plugIn.NoOperation();
        EXPECT_EQ(plugIn.QueryFlagA(), 1);
        EXPECT_EQ(plugIn.QueryFlagB(), 1);
        EXPECT_EQ(plugIn.QueryFlagC(), 0);
        EXPECT_EQ(plugIn.QueryFlagD(), 1);
        EXPECT_EQ(plugIn.GetHostValue(), value);
    }
}

TEST_F(PlugInTest, TheRecordAtLoadIsByteForByteAsTheHostExpects)
{
    // Compares saved, the record as the library initialised it, so a change to its initial values
    // or layout shows up here.
    const RecordBytes expected = {0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0, 0, 0, 0, 0, 0,
                                  0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0};
    EXPECT_EQ(BytesOf(saved), expected);
}

TEST_F(PlugInTest, PreparingWithoutAHandleSetsOnlyTheFile)
{
    ThePlugIn.PrepareResourceFile(nullptr);
    ASSERT_NE(PlugInResourceFileInfo.File, nullptr);
    // Expected bytes are the load-time record with only bytes 16 to 23 replaced by the new file
    // pointer, the one place a preparation without a handle may write.
    RecordBytes expected = BytesOf({1, 0, -1, 0, {}, nullptr, nullptr});
    std::memcpy(&expected[16], &PlugInResourceFileInfo.File, 8);
    EXPECT_EQ(BytesOf(PlugInResourceFileInfo), expected);
}

TEST_F(PlugInTest, PreparingWithAHandleRecordsIt)
{
    int handle = 0;
    ThePlugIn.PrepareResourceFile(&handle);
    const MBaseResourceAccess::ResourceFileInfo& record = PlugInResourceFileInfo;
    EXPECT_NE(record.File, nullptr);
    EXPECT_EQ(record.HandleMissing, 0);
    EXPECT_EQ(record.ClearedFlag, 0);
    EXPECT_EQ(record.ResourceRef, -1);
    EXPECT_EQ(record.HandleRecorded, 1);
    EXPECT_EQ(record.Handle, &handle);
    EXPECT_EQ(BytesOf(record)[10], 0);
    // Bytes 10 to 15, just before the file pointer at 16, must stay zero after a handle is
    // recorded.
    EXPECT_EQ(std::memcmp(&BytesOf(record)[10], "\0\0\0\0\0\0", 6), 0) << "reserved bytes written";
}

TEST_F(PlugInTest, PreparingAgainRecordsANewFileAndLeavesTheFirstToTheHost)
{
    int handle = 0;
    ThePlugIn.PrepareResourceFile(&handle);
    // The first file and its serial are kept to show that the second preparation neither deletes
    // nor alters it.
    QuarvelFile* const first = PlugInResourceFileInfo.File;
    const std::uint64_t firstSerial = first->Serial();

    ThePlugIn.PrepareResourceFile(nullptr);
    EXPECT_NE(PlugInResourceFileInfo.File, first);
    // Two files alive: the first survived the second preparation.
    EXPECT_EQ(standin::Live().Files, before.Files + 2) << "the first file was deleted";
    EXPECT_EQ(first->Serial(), firstSerial);
    EXPECT_EQ(PlugInResourceFileInfo.Handle, &handle) << "a null handle changed the recorded one";
    // The teardown deletes only the recorded file, so the first is deleted here.
    delete first; // the host's to delete
}

TEST_F(PlugInTest, AFailedPreparationLeavesTheRecordAndAnyEarlierFileAsTheyWere)
{
    int handle = 0;
    int otherHandle = 0;
    // Runs once with no file recorded and once after a successful preparation, so a failure must
    // preserve both a null record and an earlier file.
    for (const bool preparedBefore : {false, true}) {
        if (preparedBefore) {
            ThePlugIn.PrepareResourceFile(&handle);
        }
        const QuarvelFile* const earlier = PlugInResourceFileInfo.File;
        const std::uint64_t earlierSerial = earlier != nullptr ? earlier->Serial() : 0;
        // Fails either the new file's allocation or its construction, each on the first call.
        for (const FaultPoint point : {FaultPoint::FileAllocation, FaultPoint::FileBuild}) {
            const RecordBytes start = BytesOf(PlugInResourceFileInfo);
            const standin::LiveCounts live = standin::Live();
            standin::ArmFault(point, 1);
            // A different handle, so any write of it before the failure would change the record's
            // bytes.
            EXPECT_THROW(ThePlugIn.PrepareResourceFile(&otherHandle), InjectedFault);
            EXPECT_EQ(BytesOf(PlugInResourceFileInfo), start) << "prepared before: " << preparedBefore;
            EXPECT_EQ(standin::Live(), live) << "a file made, kept or deleted; prepared before: " << preparedBefore;
            if (earlier != nullptr) {
                EXPECT_EQ(earlier->Serial(), earlierSerial);
            }
        }
    }
}

TEST_F(PlugInTest, TheResourceFileCopyOutlivesTheAccess)
{
    ThePlugIn.PrepareResourceFile(nullptr);
    const QuarvelFile copy = ThePlugIn.GetResourceFile();
    EXPECT_EQ(copy.Serial(), PlugInResourceFileInfo.File->Serial());
    // Two files alive: the recorded one and the returned copy.
    EXPECT_EQ(standin::Live().Files, before.Files + 2);
}

TEST_F(PlugInTest, AFailedAccessPassesTheFailureOnAndReturnsNoCopy)
{
    ThePlugIn.PrepareResourceFile(nullptr);
    struct Case {
        FaultPoint point;
        std::uint64_t nth;
    };
    // The access object's construction, its GetResourceFile, then the copy.
    for (const Case c :
         {Case{FaultPoint::ResourceAccess, 1}, Case{FaultPoint::ResourceAccess, 2}, Case{FaultPoint::FileCopy, 1}}) {
        const standin::LiveCounts start = standin::Live();
        standin::ArmFault(c.point, c.nth);
        EXPECT_THROW(ThePlugIn.GetResourceFile(), InjectedFault);
        // After each failure the live counts are unchanged: no access object or copy remains.
        EXPECT_EQ(standin::Live(), start);
    }
}

TEST_F(PlugInTest, UnloadingDeletesTheRecordedFileOnlyOrNothing)
{
    {
        // Destroying an object that never prepared a file deletes nothing and leaves counts at the
        // snapshot.
        PlugIn unprepared;
    }
    EXPECT_EQ(standin::Live(), before);

    QuarvelFile* first = nullptr;
    {
        PlugIn plugIn;
        plugIn.PrepareResourceFile(nullptr);
        first = PlugInResourceFileInfo.File;
        // The second preparation replaces the recorded pointer; the object's destruction then
        // deletes only that second file.
        plugIn.PrepareResourceFile(nullptr);
        EXPECT_EQ(standin::Live().Files, before.Files + 2);
    }
    // Cleared so the teardown does not delete the same file again.
    PlugInResourceFileInfo.File = nullptr; // deleted with the object above
    EXPECT_EQ(standin::Live().Files, before.Files + 1) << "unloading deleted both files, or neither";
    // Of the two file allocations, only one is still live: the first file.
    EXPECT_EQ(standin::Live().FileAllocations, before.FileAllocations + 1);
    delete first; // still alive, and the host's to delete
}
