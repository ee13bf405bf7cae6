// Loading and unloading the plug-in with the system loader, as a host does:
// load, GetPlugIn, RegisterImplementations with a session installed, unload.
// Beside it the floor: loading, calling and unloading the empty library of
// the same build. Each benchmark first checks that unloading really takes the
// library out of the process, or every later load would only count a reference.
#include "BenchmarkNames.h"

#include "host/DynamicLibrary.h"
#include "host/HostSession.h"
#include "host/Interfaces.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using EmptyFunction = void* (*)();

// Whether the file at path is mapped into this process.
bool IsMapped(const std::string& path)
{
    const std::string file = std::filesystem::canonical(path).string();
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.size() >= file.size() && line.compare(line.size() - file.size(), file.size(), file) == 0) {
            return true;
        }
    }
    return false;
}

void LoadRegisterUnload()
{
    standin::HostSession session;
    standin::SetExecutionContextSession(&session);
    {
        const DynamicLibrary library(READINGS_PLUGIN);
        const auto getPlugIn = reinterpret_cast<GetPlugInFunction>(library.Symbol(GetPlugInName));
        getPlugIn()->RegisterImplementations(9);
    }
    standin::SetExecutionContextSession(nullptr);
}

void LoadCallUnload()
{
    const DynamicLibrary library(READINGS_EMPTY_LIBRARY);
    const auto function = reinterpret_cast<EmptyFunction>(library.Symbol(GetPlugInName));
    benchmark::DoNotOptimize(function());
}

// Runs one cycle and answers whether it left the library out of the process.
template <void (*Cycle)()> bool UnloadsFully(benchmark::State& state, const char* path)
{
    Cycle();
    if (IsMapped(path)) {
        state.SkipWithError((std::string(path) + " stays mapped after unloading").c_str());
        return false;
    }
    return true;
}

void LoadPlugIn(benchmark::State& state)
{
    if (!UnloadsFully<LoadRegisterUnload>(state, READINGS_PLUGIN)) {
        return;
    }
    for (auto _ : state) {
        LoadRegisterUnload();
    }
}

void LoadEmptyLibrary(benchmark::State& state)
{
    if (!UnloadsFully<LoadCallUnload>(state, READINGS_EMPTY_LIBRARY)) {
        return;
    }
    for (auto _ : state) {
        LoadCallUnload();
    }
}

} // namespace

BENCHMARK(LoadPlugIn)->Name(LoadName)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadEmptyLibrary)->Name(LoadFloorName)->Unit(benchmark::kMicrosecond);
