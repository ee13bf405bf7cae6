// The static record of one implementation that the plug-in offers the host,
// and FactoryList, the list of all of them. An entry lives as long as the
// library; its constructor links it in at the front of the list and never raises.
// The list is written only while the library loads, and only read afterwards.
#pragma once

#include "host/Registry.h"

#include <cstdint>

struct FactoryEntry {
    FactoryEntry(std::uint32_t implementationID, CreateCallback create, DestroyCallback destroy, SizeOfCallback sizeOf,
                 ExtraCallback extra1, ExtraCallback extra2, ExtraCallback extra3) noexcept;
    FactoryEntry(const FactoryEntry&) = delete;
    FactoryEntry& operator=(const FactoryEntry&) = delete;

    const std::uint32_t ImplementationID;
    const CreateCallback Create;
    const DestroyCallback Destroy;
    const SizeOfCallback SizeOf;
    const ExtraCallback Extra1;
    const ExtraCallback Extra2;
    const ExtraCallback Extra3;
    const FactoryEntry* const Next;
};

// The entry constructed last, or null before the first.
extern const FactoryEntry* FactoryList;
