// A library that breaks the host's contract as it loads and has no entry
// point: the host program must report the break beside the load error.
#include "host/Allocator.h"

namespace {

[[maybe_unused]] const bool releasedNull = (D2Uzavuv::RTLCompatibleDeleteDelegate(nullptr), true);

} // namespace
