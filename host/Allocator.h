// The host's allocator. RTLCompatibleNewDelegate may raise (out of memory, or
// an injected fault) and never answers null; RTLCompatibleDeleteDelegate takes
// null or a block from RTLCompatibleNewDelegate and never raises.
#pragma once

namespace D2Uzavuv {

void* RTLCompatibleNewDelegate(unsigned long size);
void RTLCompatibleDeleteDelegate(void* block) noexcept;

} // namespace D2Uzavuv
