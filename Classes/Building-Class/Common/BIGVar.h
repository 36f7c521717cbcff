#pragma once
// Process-wide state of the house side. Engine thread only.
namespace building {

class LyMap;
class LyMapDebug;

namespace GVar {

// The live map screen, not owned: set by its constructor, cleared by its destructor.
extern LyMap* _lyMap;
// Developer mode of the map: unbuilt items answer touches, the developer layer is shown.
extern bool _lyMapDebugOpen;
// The developer layer while it exists, not owned: set by its constructor, cleared by its destructor.
extern LyMapDebug* _lyMapDebug;

}  // namespace GVar
}  // namespace building
