#pragma once
// A registry of creators by class name, for building objects named by configuration data.
#include <functional>
#include <map>
#include <memory>
#include <string>

template <class Base>
class auto_factory {
public:
    using Creator = std::function<std::shared_ptr<Base>()>;

    template <class Derived>
    void registerClass(const std::string& name) {
        creators_[name] = [] { return std::make_shared<Derived>(); };
    }
    // Null for a name without a creator.
    std::shared_ptr<Base> create(const std::string& name) const {
        const auto found = creators_.find(name);
        return found == creators_.end() ? nullptr : found->second();
    }
    bool has(const std::string& name) const { return creators_.count(name) != 0; }

private:
    std::map<std::string, Creator> creators_;
};
