#include "plugin/CltstartShut.h"

#include "plugin/DelegateAllocation.h"
#include "plugin/FactoryEntry.h"

IPMUnknown* CreateCltstartShut(IPMUnknown* owner)
{
    return NewWithDelegate<CltstartShut>(owner);
}

void DestroyCltstartShut(IPMUnknown* object) noexcept
{
    DeleteWithDelegate(static_cast<CltstartShut*>(object));
}

std::size_t SizeOfCltstartShut()
{
    return sizeof(CltstartShut);
}

// The last of the three units to initialise, so this entry heads FactoryList.
const FactoryEntry CltstartShutFactoryEntry(0x1E5D01, CreateCltstartShut, DestroyCltstartShut, SizeOfCltstartShut,
                                            nullptr, nullptr, nullptr);
