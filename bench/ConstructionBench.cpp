// Building and freeing a whole table: CreateRubydata and DestroyRubydata,
// beside the floor of the same work without the plug-in: one temporary string
// per literal of the table, copied into one array taken once from the host's
// allocator, then every copy destroyed and the array given back.
#include "BenchmarkNames.h"
#include "TableRows.h"

#include "host/Allocator.h"

#include <benchmark/benchmark.h>

#include <new>

namespace {

void BuildAndFreeRubydata(benchmark::State& state)
{
    for (auto _ : state) {
        IPMUnknown* const object = CreateRubydata(nullptr);
        benchmark::DoNotOptimize(object);
        DestroyRubydata(object);
    }
    state.SetItemsProcessed(state.iterations() * ReadingStringCount);
}

void BuildAndFreeStrings(benchmark::State& state)
{
    const std::vector<LoaderBlock>& blocks = TableRows();
    for (auto _ : state) {
        auto* const slots =
            static_cast<WideString*>(D2Uzavuv::RTLCompatibleNewDelegate(sizeof(WideString) * ReadingStringCount));
        std::uint32_t count = 0;
        for (const LoaderBlock rows : blocks) {
            for (const ReadingRowText& row : rows) {
                for (const wchar_t* literal : row.Wide) {
                    const WideString text(literal, WholeWideText);
                    new (&slots[count++]) WideString(text);
                }
                for (const char* literal : row.Ascii) {
                    const WideString text(literal, WholeAsciiText);
                    new (&slots[count++]) WideString(text);
                }
            }
        }
        benchmark::DoNotOptimize(slots);
        for (std::uint32_t i = 0; i < count; ++i) {
            slots[i].~WideString();
        }
        D2Uzavuv::RTLCompatibleDeleteDelegate(slots);
    }
    state.SetItemsProcessed(state.iterations() * ReadingStringCount);
}

} // namespace

BENCHMARK(BuildAndFreeRubydata)->Name(ConstructionName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildAndFreeStrings)->Name(ConstructionFloorName)->Unit(benchmark::kMicrosecond);
