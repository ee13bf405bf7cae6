// The reading service: builds the whole reading table when it is created and
// then answers the six readings of a code point, each as a new string that
// belongs to the caller. Made and freed only through the factory callbacks
// below, on the host's allocator; the IPMUnknown operations are the owner's.
// Construction raises what the host's allocator and strings raise, leaving
// nothing behind; an accessor raises only what the string copy raises.
// Thread safety: a built object never changes, so any number of threads may
// call its accessors at once.
#pragma once

#include "host/Interfaces.h"
#include "host/Registry.h"
#include "plugin/DelegateAllocation.h"
#include "readings/ReadingList.h"

#include <cstdint>
#include <memory>

inline constexpr CodePoint FirstCodePoint = 0x4E00;
inline constexpr CodePoint LastCodePoint = 0x9FA5;
inline constexpr std::uint32_t ReadingRowCount = LastCodePoint - FirstCodePoint + 1;
inline constexpr std::uint32_t FieldsPerRow = 6;
inline constexpr std::uint32_t ReadingStringCount = ReadingRowCount * FieldsPerRow; // 125,412

// The counts with which the plug-in builds its strings: the whole
// zero-terminated literal, the only counts the host takes.
inline constexpr int WholeWideText = 0x7FFFFFFF;
inline constexpr int WholeAsciiText = -1;

// The fields of a row, in the order the list holds them.
enum ReadingField : std::uint32_t {
    PinyinLower,
    PinyinCapitalized,
    PinyinUpper,
    Zhuyin,
    StrokeCount,
    PinyinStrokeKey,
};

class Rubydata final : public CPMUnknown<ITessarynData> {
public:
    // Records the owner without a reference, then builds the table.
    explicit Rubydata(IPMUnknown* owner);
    ~Rubydata() = default;
    Rubydata(const Rubydata&) = delete;
    Rubydata& operator=(const Rubydata&) = delete;

    // A code point outside U+4E00..U+9FA5, or one whose row is not in the
    // list, answers an empty string.
    WideString GetPinyinStrokeKey(const CodePoint& codePoint) const override
    {
        return Field(codePoint, PinyinStrokeKey);
    }
    WideString GetPinyin(const CodePoint& codePoint) const override { return Field(codePoint, PinyinLower); }
    WideString GetPinyinCapitalized(const CodePoint& codePoint) const override
    {
        return Field(codePoint, PinyinCapitalized);
    }
    WideString GetPinyinUpper(const CodePoint& codePoint) const override { return Field(codePoint, PinyinUpper); }
    WideString GetZhuyin(const CodePoint& codePoint) const override { return Field(codePoint, Zhuyin); }
    WideString GetStrokeCount(const CodePoint& codePoint) const override { return Field(codePoint, StrokeCount); }

    // Creates the list and reserves it to ReadingStringCount.
    void CreateReadingList();

    // The object's list, set while it is built and never changed afterwards;
    // the loader blocks append to it.
    std::unique_ptr<ReadingList, DelegateDeleter> Readings;

private:
    WideString Field(const CodePoint& codePoint, std::uint32_t field) const
    {
        const std::uint32_t row = codePoint - FirstCodePoint;
        const std::uint32_t index = row * FieldsPerRow + field;
        if (row >= ReadingRowCount || index >= Readings->Count) {
            return WideString(L"", WholeWideText);
        }
        return Readings->Elements[index];
    }
};

// The factory callbacks of the Rubydata entry (implementation 0x1E5D00).
IPMUnknown* CreateRubydata(IPMUnknown* owner);
void DestroyRubydata(IPMUnknown* object) noexcept;
std::size_t SizeOfRubydata();
void Extra1OfRubydata();
