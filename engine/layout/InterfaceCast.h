#pragma once
// The interface (or class) an object of a class tree is, as dynamic_cast gives it, found once
// per class. A cast across the class tree walks the type's bases every time; but all objects of
// one class hold the interface at the same place within the whole object, so the place (or that
// there is none) is kept by the object's dynamic type and then added to the object's start.
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

namespace engine {

template <class Interface>
class InterfaceCast {
public:
    template <class Object>
    Interface* operator()(Object* object) {
        if (object == nullptr) return nullptr;
        char* whole = static_cast<char*>(dynamic_cast<void*>(object));
        auto known = places_.find(&typeid(*object));
        if (known == places_.end()) {
            Interface* cast = dynamic_cast<Interface*>(object);
            const std::ptrdiff_t offset = cast != nullptr ? reinterpret_cast<char*>(cast) - whole : 0;
            places_.emplace(&typeid(*object), Place{cast != nullptr, offset});
            return cast;
        }
        return known->second.implemented ? reinterpret_cast<Interface*>(whole + known->second.offset) : nullptr;
    }

private:
    struct Place {
        bool implemented = false;
        std::ptrdiff_t offset = 0;  // of the interface from the start of the whole object
    };

    std::unordered_map<const std::type_info*, Place> places_;
};

}  // namespace engine
