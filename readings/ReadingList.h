// The growable array of WideString in which a Rubydata keeps its reading
// table. The list owns its storage and its strings; a reader takes string i
// (i < Count) straight from Elements. Reserve and Append may raise what the
// host's allocator and string copy raise, and then leave the list exactly as it
// was; the destructor never raises. Built on one thread, then only read.
#pragma once

#include "host/WideString.h"

#include <cstdint>

struct ReadingList {
    ReadingList() noexcept = default;
    ~ReadingList();
    ReadingList(const ReadingList&) = delete;
    ReadingList& operator=(const ReadingList&) = delete;

    // Raises the capacity to exactly slots when it is below that; never shrinks.
    void Reserve(std::uint32_t slots);
    // Stores a copy of text at index Count, growing a full list first. text may
    // be a string of this list.
    void Append(const WideString& text);

    std::uint32_t Capacity = 0;     // slots in Elements
    std::uint32_t Count = 0;        // strings held, in slots 0 to Count - 1
    WideString* Elements = nullptr; // null exactly when Capacity is 0

private:
    // Replaces the storage with a copy of the strings in new storage of
    // slots, plus a copy of extra after them when extra is not null.
    void MoveTo(std::uint32_t slots, const WideString* extra);
};
