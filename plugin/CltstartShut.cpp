#include "plugin/CltstartShut.h"

#include "host/Allocator.h"
#include "plugin/FactoryEntry.h"

void* CltstartShut::operator new(std::size_t size)
{
    return D2Uzavuv::RTLCompatibleNewDelegate(size);
}

void CltstartShut::operator delete(void* block) noexcept
{
    // The language may call this with null; the host's allocator takes back
    // only blocks it gave.
    if (block != nullptr) {
        D2Uzavuv::RTLCompatibleDeleteDelegate(block);
    }
}

IPMUnknown* CreateCltstartShut(IPMUnknown* owner)
{
    return new CltstartShut(owner);
}

void DestroyCltstartShut(IPMUnknown* object) noexcept
{
    delete static_cast<CltstartShut*>(object);
}

std::size_t SizeOfCltstartShut()
{
    return sizeof(CltstartShut);
}

// The last of the three units to initialise, so this entry heads FactoryList.
const FactoryEntry CltstartShutFactoryEntry(0x1E5D01, CreateCltstartShut, DestroyCltstartShut, SizeOfCltstartShut,
                                            nullptr, nullptr, nullptr);
