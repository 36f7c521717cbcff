#pragma once
// The writable folder a headless run keeps its player data and downloads in.
#include <filesystem>

namespace marlowen {

// Writes and removes a probe file: the folder must take the player data. The probe is created
// without following a link, so a link planted at its name is refused, never written through.
bool isWritableFolder(const std::filesystem::path& dir);

}  // namespace marlowen
