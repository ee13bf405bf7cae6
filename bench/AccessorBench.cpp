// The six accessors, each asked for every code point U+4E00..U+9FA5 through
// ITessarynData as the host asks, beside the floor of a bare copy of the same
// strings taken from a plain array laid out as the list is.
#include "BenchmarkNames.h"

#include "readings/Rubydata.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using Accessor = WideString (ITessarynData::*)(const CodePoint&) const;

// One built object and a plain copy of its strings, kept for the whole run.
class Readings {
public:
    // Builds one Rubydata through CreateRubydata with a null argument, then copies each element of
    // its ReadingList in list order, so a copy benchmark reads a string at the same index the
    // object holds it.
    Readings() : object(static_cast<Rubydata*>(CreateRubydata(nullptr)))
    {
        const ReadingList& list = *object->Readings;
        strings.reserve(list.Count);
        for (std::uint32_t i = 0; i < list.Count; ++i) {
            strings.emplace_back(list.Elements[i]);
        }
    }
    // Copying is deleted so that only one owner ever calls DestroyRubydata on the object.
    ~Readings() { DestroyRubydata(object); }
    Readings(const Readings&) = delete;
    Readings& operator=(const Readings&) = delete;

    const ITessarynData& Service() const noexcept { return *object; }
    const std::vector<WideString>& Strings() const noexcept { return strings; }

private:
    Rubydata* object;
    std::vector<WideString> strings;
};

const Readings& TheReadings()
{
    // The function-local static builds the object once, on the first call; each benchmark calls
    // this before its timed loop, so construction is never timed.
    static const Readings readings;
    return readings;
}

template <Accessor Get> void AskEveryCodePoint(benchmark::State& state)
{
    const ITessarynData& service = TheReadings().Service();
    for (auto _ : state) {
        // Asks for every code point from FirstCodePoint to LastCodePoint inclusive, while the item
        // count below takes ReadingRowCount items per iteration.
        for (CodePoint codePoint = FirstCodePoint; codePoint <= LastCodePoint; ++codePoint) {
            const WideString text = (service.*Get)(codePoint);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * ReadingRowCount);
}

template <ReadingField Field> void CopyEveryString(benchmark::State& state)
{
    const WideString* const strings = TheReadings().Strings().data();
    for (auto _ : state) {
        for (std::uint32_t row = 0; row < ReadingRowCount; ++row) {
            // The list is laid out row by row, FieldsPerRow strings per row, so field Field of row
            // r sits at r * FieldsPerRow + Field; for example, row 2 at field index 1 sits at 2 *
            // FieldsPerRow + 1.
            const WideString text(strings[row * FieldsPerRow + Field]);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * ReadingRowCount);
}

template <Accessor Get, ReadingField Field> void RegisterPair(const char* name)
{
    // Each name is registered twice: AccessorPrefix + name times the accessor and CopyPrefix +
    // name times the copy of its field. The summary pairs them by this shared suffix.
    benchmark::RegisterBenchmark((std::string(AccessorPrefix) + name).c_str(), AskEveryCodePoint<Get>)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string(CopyPrefix) + name).c_str(), CopyEveryString<Field>)
        ->Unit(benchmark::kMicrosecond);
}

// The lambda runs during static initialization, so all six pairs are registered before main calls
// RunSpecifiedBenchmarks; the bool only gives it somewhere to run.
[[maybe_unused]] const bool registered = [] {
    RegisterPair<&ITessarynData::GetPinyin, PinyinLower>("GetPinyin");
    RegisterPair<&ITessarynData::GetPinyinCapitalized, PinyinCapitalized>("GetPinyinCapitalized");
    RegisterPair<&ITessarynData::GetPinyinUpper, PinyinUpper>("GetPinyinUpper");
    RegisterPair<&ITessarynData::GetZhuyin, Zhuyin>("GetZhuyin");
    RegisterPair<&ITessarynData::GetStrokeCount, StrokeCount>("GetStrokeCount");
    RegisterPair<&ITessarynData::GetPinyinStrokeKey, PinyinStrokeKey>("GetPinyinStrokeKey");
    return true;
}();

} // namespace
