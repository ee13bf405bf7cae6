// Every string of the table against a digest per table unit, recorded when the
// table matched the expected rows everywhere. It catches what the rules cannot:
// a string changed so that its row stays consistent, or two rows swapped.
#include "Support.h"

#include "readings/Rubydata.h"
#include "readings/table/TableUnits.h"

#include <cstdio>
#include <iterator>
#include <span>
#include <string>

namespace {

struct UnitDigest {
    const char* unit;
    CodePoint first;
    CodePoint last;
    std::uint64_t digest;
};

// clang-format off
const UnitDigest UnitDigests[] = {
    {"Readings4E00", 0x4E00, 0x51E7, 0x8CCD86114935C186},
    {"Readings51E8", 0x51E8, 0x55CF, 0xEC8A8BA9F3C4BB22},
    {"Readings55D0", 0x55D0, 0x59B7, 0x2310D24513B18453},
    {"Readings59B8", 0x59B8, 0x5D9F, 0xE09A94F431504AF9},
    {"Readings5DA0", 0x5DA0, 0x6187, 0x46857DC2F010C576},
    {"Readings6188", 0x6188, 0x656F, 0xD4FCF874D3538143},
    {"Readings6570", 0x6570, 0x6957, 0x0CA2CDD8EB960DE7},
    {"Readings6958", 0x6958, 0x6D3F, 0x94AA10598A227A39},
    {"Readings6D40", 0x6D40, 0x7127, 0xAFF49BCD6DAAF882},
    {"Readings7128", 0x7128, 0x750F, 0x6BD37B925C19A105},
    {"Readings7510", 0x7510, 0x78F7, 0xD651E095AB61B0C8},
    {"Readings78F8", 0x78F8, 0x7CDF, 0xC392BC65755333C1},
    {"Readings7CE0", 0x7CE0, 0x80C7, 0x31F93F94AA6BCC5B},
    {"Readings80C8", 0x80C8, 0x84AF, 0xA9A605BEDE082B1A},
    {"Readings84B0", 0x84B0, 0x8897, 0x8302E9061AAC20A9},
    {"Readings8898", 0x8898, 0x8C7F, 0x8C233F0AE3E50D6E},
    {"Readings8C80", 0x8C80, 0x9067, 0xAA5B2779D5A145C5},
    {"Readings9068", 0x9068, 0x944F, 0x72C9E88853F53CB2},
    {"Readings9450", 0x9450, 0x9837, 0x1B024EE84709A3E9},
    {"Readings9838", 0x9838, 0x9C1F, 0xDFE19825489FF235},
    {"Readings9C20", 0x9C20, 0x9FA5, 0x9CB534854913F07E},
};
// clang-format on

// 64-bit FNV-1a over the four bytes of each 32-bit unit, least significant
// first, with a zero unit after each string so that moving text from one
// string to the next changes the digest.
class Fnv1a {
public:
    void Add(const WideString& text)
    {
        for (std::uint32_t i = 0; i < text.Length(); ++i) {
            AddUnit(static_cast<std::uint32_t>(text.Data()[i]));
        }
        AddUnit(0);
    }
    std::uint64_t Value() const noexcept { return value; }

private:
    void AddUnit(std::uint32_t unit) noexcept
    {
        for (int shift = 0; shift < 32; shift += 8) {
            value ^= (unit >> shift) & 0xFF;
            value *= 0x100000001B3;
        }
    }

    std::uint64_t value = 0xCBF29CE484222325;
};

std::string Hex(std::uint64_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(value));
    return text;
}

} // namespace

using TableDigestTest = LeakCheckedTest;

TEST_F(TableDigestTest, TheRecordedRangesAreThoseOfThePlugInsUnits)
{
    // Each unit covers as many code points as its blocks hold rows, the units
    // one after another from U+4E00.
    const std::span<const TableUnit* const> units = TableUnits();
    ASSERT_EQ(units.size(), std::size(UnitDigests));
    CodePoint next = FirstCodePoint;
    for (std::size_t u = 0; u < units.size(); ++u) {
        std::size_t rows = 0;
        for (const LoaderBlock block : *units[u]) {
            rows += block.size();
        }
        EXPECT_EQ(UnitDigests[u].first, next) << UnitDigests[u].unit;
        EXPECT_EQ(UnitDigests[u].last, next + rows - 1) << UnitDigests[u].unit;
        next += static_cast<CodePoint>(rows);
    }
    EXPECT_EQ(next, LastCodePoint + 1);
}

TEST_F(TableDigestTest, EveryUnitHoldsExactlyTheRecordedStrings)
{
    IPMUnknown* const object = CreateRubydata(nullptr);
    const ITessarynData& readings = *static_cast<Rubydata*>(object);
    for (const UnitDigest& expected : UnitDigests) {
        Fnv1a digest;
        for (CodePoint c = expected.first; c <= expected.last; ++c) {
            for (const Accessor get : RowAccessors) {
                digest.Add((readings.*get)(c));
            }
        }
        EXPECT_EQ(Hex(digest.Value()), Hex(expected.digest))
            << expected.unit << ": a string of U+" << std::hex << std::uppercase << expected.first << "..U+"
            << expected.last << " differs from the table as recorded";
    }
    DestroyRubydata(object);
}
