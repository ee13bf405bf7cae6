/*
 * Host file classes with test hooks: each construction, copy and resource access first passes a
 * fault point that may raise, and the live counts of file objects and file blocks rise and fall
 * with them.
 */
#include "host/ResourceAccess.h"

#include "host/Bookkeeping.h"

#include <atomic>
#include <new>
#include <stdexcept>

namespace morwick::afl {

void* AFile::operator new(std::size_t size)
{
    standin::PassFaultPoint(standin::FaultPoint::FileAllocation);
    void* block = ::operator new(size);
    // Counted only after the allocation succeeds, so a raising fault point or a failed new leaves
    // the count unchanged.
    standin::CountFileAllocation(1);
    return block;
}

void AFile::operator delete(void* block) noexcept
{
    if (block != nullptr) {
        standin::CountFileAllocation(-1);
    }
    ::operator delete(block);
}

} // namespace morwick::afl

namespace {

std::atomic<std::uint64_t> lastSerial{0};

} // namespace

QuarvelFile::QuarvelFile()
{
    standin::PassFaultPoint(standin::FaultPoint::FileBuild);
    // Each default-constructed file takes the next serial, starting at 1; a copy keeps its
    // source's serial.
    serial = ++lastSerial;
    standin::CountFile(1);
}

QuarvelFile::QuarvelFile(const QuarvelFile& other) : AFile(other)
{
    standin::PassFaultPoint(standin::FaultPoint::FileCopy);
    serial = other.serial;
    standin::CountFile(1);
}

QuarvelFile::~QuarvelFile()
{
    standin::CountFile(-1);
}

MBaseResourceAccess::MBaseResourceAccess(ResourceFileInfo* record) : info(record)
{
    standin::PassFaultPoint(standin::FaultPoint::ResourceAccess);
}

QuarvelFile& MBaseResourceAccess::GetResourceFile()
{
    standin::PassFaultPoint(standin::FaultPoint::ResourceAccess);
    if (info->File == nullptr) {
        throw std::logic_error("the resource file has not been prepared");
    }
    return *info->File;
}
