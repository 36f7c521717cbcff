#pragma once
// Entries of a node-based map kept after they leave it, so that a map whose keys come and go
// (targets that gain and lose their timers or actions every few frames) allocates nothing once it
// has seen its largest size.
#include <utility>
#include <vector>

namespace engine {

template <class Map>
class MapNodeStore {
public:
    void insert(Map& map, const typename Map::key_type& key, const typename Map::mapped_type& value) {
        if (spare_.empty()) {
            map.emplace(key, value);
            return;
        }
        typename Map::node_type node = std::move(spare_.back());
        spare_.pop_back();
        node.key() = key;
        node.mapped() = value;
        map.insert(std::move(node));
    }
    void erase(Map& map, typename Map::iterator position) { spare_.push_back(map.extract(position)); }

private:
    std::vector<typename Map::node_type> spare_;
};

}  // namespace engine
