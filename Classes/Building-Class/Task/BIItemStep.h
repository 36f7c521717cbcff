#pragma once
// What the item story steps share: map items found by name on the live map screen, the group an
// item is framed with, and which kinds answer the calls a step makes.
#include <string>
#include <vector>

namespace building {

class MapItem;

namespace ItemStep {

// The item on the live map screen, or null.
MapItem* mapItem(const std::string& itemName);
// The items of the first framing link that holds the item, or the item alone.
std::vector<std::string> groupOf(const std::string& itemName);
// Normal, playable, moveable and floor items show build steps and styles (and call back).
bool showsBuildSteps(const MapItem* item);
// The last item of the group that is on the map and calls back from its build steps; null if none.
MapItem* lastAnswering(const std::vector<std::string>& group);

}  // namespace ItemStep
}  // namespace building
