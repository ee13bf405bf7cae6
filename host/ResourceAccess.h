// The host's file class and its base access to a plug-in's resource file.
// QuarvelFile objects made with new take their memory from AFile's operators.
// Constructors and GetResourceFile may raise; destructors never do.
#pragma once

#include <cstddef>
#include <cstdint>

namespace morwick::afl {

class AFile {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;
    virtual ~AFile() = default;

protected:
    AFile() = default;
    AFile(const AFile&) = default;
};

} // namespace morwick::afl

class QuarvelFile : public morwick::afl::AFile {
public:
    QuarvelFile();
    QuarvelFile(const QuarvelFile& other);
    QuarvelFile& operator=(const QuarvelFile&) = delete;
    ~QuarvelFile() override;

    // Which default-constructed file this one is, or is a copy of (stand-in only).
    std::uint64_t Serial() const noexcept { return serial; }

private:
    std::uint64_t serial;
};

class MBaseResourceAccess {
public:
    // The plug-in's record of its resource file; its layout crosses into the host.
    struct ResourceFileInfo {
        std::int16_t HandleMissing;
        std::int16_t ClearedFlag;
        std::int32_t ResourceRef;
        std::int16_t HandleRecorded;
        std::uint8_t Reserved[6];
        QuarvelFile* File;
        void* Handle;
    };

    // Requires: record outlives this object.
    explicit MBaseResourceAccess(ResourceFileInfo* record);
    MBaseResourceAccess(const MBaseResourceAccess&) = delete;
    MBaseResourceAccess& operator=(const MBaseResourceAccess&) = delete;
    virtual ~MBaseResourceAccess() = default;

    // The file of the record, valid while this object lives; raises when the
    // record holds no file.
    virtual QuarvelFile& GetResourceFile();

private:
    ResourceFileInfo* info;
};

static_assert(sizeof(MBaseResourceAccess::ResourceFileInfo) == 32);
static_assert(offsetof(MBaseResourceAccess::ResourceFileInfo, ResourceRef) == 4);
static_assert(offsetof(MBaseResourceAccess::ResourceFileInfo, HandleRecorded) == 8);
static_assert(offsetof(MBaseResourceAccess::ResourceFileInfo, File) == 16);
static_assert(offsetof(MBaseResourceAccess::ResourceFileInfo, Handle) == 24);
