// The names under which the benchmarks run, shared by the files that register
// them and by the summary that sets each figure beside its floor. Accessor
// benchmarks are AccessorPrefix + accessor name; the copy of the same strings
// is CopyPrefix + the same accessor name.
#pragma once

inline constexpr const char* ConstructionName = "construction/plugin";
inline constexpr const char* ConstructionFloorName = "construction/floor";
inline constexpr const char* AccessorPrefix = "accessor/";
inline constexpr const char* CopyPrefix = "copy/";
inline constexpr const char* LoadName = "load/plugin";
inline constexpr const char* LoadFloorName = "load/empty-library";
