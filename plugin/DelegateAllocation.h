// Objects on the host's allocator: NewWithDelegate builds one in a block from
// RTLCompatibleNewDelegate and gives the block back if the constructor raises;
// DeleteWithDelegate destroys one and gives its block back, and never raises.
#pragma once

#include "host/Allocator.h"

#include <new>
#include <utility>

template <class T, class... Args> T* NewWithDelegate(Args&&... args)
{
    void* block = D2Uzavuv::RTLCompatibleNewDelegate(sizeof(T));
    try {
        return new (block) T(std::forward<Args>(args)...);
    } catch (...) {
        D2Uzavuv::RTLCompatibleDeleteDelegate(block);
        throw;
    }
}

template <class T> void DeleteWithDelegate(T* object) noexcept
{
    if (object != nullptr) {
        object->~T();
        D2Uzavuv::RTLCompatibleDeleteDelegate(object);
    }
}

// For owners that hold such an object in a std::unique_ptr.
struct DelegateDeleter {
    template <class T> void operator()(T* object) const noexcept { DeleteWithDelegate(object); }
};
