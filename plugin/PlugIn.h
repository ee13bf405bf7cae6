// The plug-in's entry object, the one the host reaches through GetPlugIn.
// ThePlugIn is its only instance: built when the library loads, destroyed when
// it unloads, deleting the resource file that PrepareResourceFile made last
// (a file made by an earlier call is the host's).
// Only PrepareResourceFile, GetResourceFile and RegisterImplementations may
// raise, and only what the host framework raises. Not thread-safe: HostValue
// and the resource record are plain fields.
#pragma once

#include "host/Interfaces.h"

class PlugIn final : public IPlugIn {
public:
    PlugIn() noexcept = default;
    ~PlugIn() override;
    PlugIn(const PlugIn&) = delete;
    PlugIn& operator=(const PlugIn&) = delete;

    std::int32_t QueryFlagA() override { return 1; }
    std::int32_t QueryFlagB() override { return 1; }
    std::int32_t QueryFlagC() override { return 0; }
    std::int32_t QueryFlagD() override { return 1; }
    void NoOperation() override {}
    std::int32_t GetHostValue() override { return HostValue; }
    void SetHostValue(std::int32_t value) override { HostValue = value; }
    // Makes a new resource file and records it in place of any earlier one,
    // with the handle when there is one.
    void PrepareResourceFile(void* hostHandle) override;
    // A copy of the resource file, owned by the caller.
    QuarvelFile GetResourceFile() override;
    void RegisterImplementations(std::uint32_t plugInID) override;

private:
    std::int32_t HostValue = 0; // the host's to store; the plug-in never reads it
};

extern PlugIn ThePlugIn;
