/*
 * Each FactoryEntry pushes itself onto FactoryList as it is built, so the list runs through Next
 * from the last-built entry back to the first, whose Next is null.
 */
#include "plugin/FactoryEntry.h"

// Constant-initialised, so it is null before any unit's initialiser runs.
const FactoryEntry* FactoryList = nullptr;

FactoryEntry::FactoryEntry(std::uint32_t implementationID, CreateCallback create, DestroyCallback destroy,
                           SizeOfCallback sizeOf, ExtraCallback extra1, ExtraCallback extra2,
                           ExtraCallback extra3) noexcept
    : ImplementationID(implementationID), Create(create), Destroy(destroy), SizeOf(sizeOf), Extra1(extra1),
      Extra2(extra2), Extra3(extra3), Next(FactoryList)
{
    FactoryList = this;
}
