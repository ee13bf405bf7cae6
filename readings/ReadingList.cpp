/*
 * Keeps WideStrings in raw blocks from the host's allocator and constructs each one in place.
 * Append fills a free slot directly; otherwise it goes through MoveTo, as Reserve does. MoveTo
 * copies everything into a new block and swaps that block in only after every copy has succeeded.
 */
#include "readings/ReadingList.h"

#include "host/Allocator.h"

#include <new>

namespace {

void DestroyStrings(WideString* strings, std::uint32_t count) noexcept
{
    for (std::uint32_t i = 0; i < count; ++i) {
        strings[i].~WideString();
    }
}

void Release(WideString* storage, std::uint32_t count) noexcept
{
    DestroyStrings(storage, count);
    D2Uzavuv::RTLCompatibleDeleteDelegate(storage);
}

// The first capacity of a list that is full at capacity and must take one more.
std::uint32_t GrownCapacity(std::uint32_t capacity, std::uint32_t needed) noexcept
{
    // A capacity below 4 starts at 8, then grows by half: a full list of 8 grows to 12, and a full
    // list of 12 grows to 18.
    std::uint32_t slots = capacity < 4 ? 8 : capacity;
    while (slots < needed) {
        slots = (3 * slots) / 2;
    }
    return slots;
}

} // namespace

ReadingList::~ReadingList()
{
    if (Elements != nullptr) {
        // Only Count strings are destroyed; the slots past Count were never constructed.
        Release(Elements, Count);
    }
}

void ReadingList::Reserve(std::uint32_t slots)
{
    if (Capacity < slots) {
        MoveTo(slots, nullptr);
    }
}

void ReadingList::Append(const WideString& text)
{
    if (Count < Capacity) {
        new (&Elements[Count]) WideString(text);
        ++Count;
        return;
    }
    MoveTo(GrownCapacity(Capacity, Count + 1), &text);
}

void ReadingList::MoveTo(std::uint32_t slots, const WideString* extra)
{
    auto* storage = static_cast<WideString*>(D2Uzavuv::RTLCompatibleNewDelegate(sizeof(WideString) * slots));
    std::uint32_t copied = 0;
    try {
        for (; copied < Count; ++copied) {
            new (&storage[copied]) WideString(Elements[copied]);
        }
        // Copied while the old storage still exists: extra may be one of its strings.
        if (extra != nullptr) {
            new (&storage[copied]) WideString(*extra);
            ++copied;
        }
    } catch (...) {
        // Destroys only the copies made so far; the old storage, Count and Capacity stay
        // untouched.
        Release(storage, copied);
        throw;
    }
    if (Elements != nullptr) {
        Release(Elements, Count);
    }
    Elements = storage;
    Count = copied;
    Capacity = slots;
}
