#pragma once

namespace engine {

// The name and version of this engine, as tools that show them print them.
inline constexpr const char* kEngineName = "Bingo Engine ";
inline constexpr const char* kEngineVersion = "1.0.0";

} // namespace engine
