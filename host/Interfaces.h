// The host interfaces that a plug-in serves: IPlugIn, the entry object behind
// GetPlugIn; ITessarynData, the reading service; IStartupShutdownService.
// Whatever an operation returns belongs to its caller.
#pragma once

#include "host/ResourceAccess.h"
#include "host/Unknown.h"
#include "host/WideString.h"

#include <cstdint>

// A Unicode scalar value.
using CodePoint = std::uint32_t;

class IPlugIn {
public:
    virtual std::int32_t QueryFlagA() = 0;
    virtual std::int32_t QueryFlagB() = 0;
    virtual std::int32_t QueryFlagC() = 0;
    virtual std::int32_t QueryFlagD() = 0;
    virtual void NoOperation() = 0;
    virtual std::int32_t GetHostValue() = 0;
    virtual void SetHostValue(std::int32_t value) = 0;
    virtual void PrepareResourceFile(void* hostHandle) = 0;
    virtual QuarvelFile GetResourceFile() = 0;
    virtual void RegisterImplementations(std::uint32_t plugInID) = 0;
    virtual ~IPlugIn() = default;
};

// The exported entry point's type.
using GetPlugInFunction = IPlugIn* (*)();
inline constexpr const char* GetPlugInName = "GetPlugIn";

// Each accessor answers a new copy of one reading of the code point.
class ITessarynData : public IPMUnknown {
public:
    virtual WideString GetPinyinStrokeKey(const CodePoint& codePoint) const = 0;
    virtual WideString GetPinyin(const CodePoint& codePoint) const = 0;
    virtual WideString GetPinyinCapitalized(const CodePoint& codePoint) const = 0;
    virtual WideString GetPinyinUpper(const CodePoint& codePoint) const = 0;
    virtual WideString GetZhuyin(const CodePoint& codePoint) const = 0;
    virtual WideString GetStrokeCount(const CodePoint& codePoint) const = 0;

protected:
    ~ITessarynData() = default;
};

class IStartupShutdownService : public IPMUnknown {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

protected:
    ~IStartupShutdownService() = default;
};
