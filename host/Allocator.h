// The host's allocator. RTLCompatibleNewDelegate may raise (out of memory, or
// an injected fault) and never answers null. RTLCompatibleDeleteDelegate takes
// back a block from RTLCompatibleNewDelegate and never raises; null, or memory
// it did not give or has taken back already, breaks the host's contract: the
// stand-in counts it (standin::TakeContractBreaks) and leaves the memory alone.
// Both may be called from any thread.
#pragma once

namespace D2Uzavuv {

void* RTLCompatibleNewDelegate(unsigned long size);
void RTLCompatibleDeleteDelegate(void* block) noexcept;

} // namespace D2Uzavuv
