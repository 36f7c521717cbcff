#pragma once
// Told by the layout reader of the nodes a layout file names. A file's root (or the reader's
// owner, for members declared for the owner) receives every member of that file; each node
// receives its own custom properties. Answer true when handled.
#include <string>

#include "engine/base/Value.h"

namespace engine {

class Node;
class Ref;

class LayoutMemberAssigner {
public:
    virtual ~LayoutMemberAssigner() = default;
    virtual bool onAssignLayoutMember(Ref* target, const std::string& memberName, Node* node) = 0;
    virtual bool onAssignLayoutCustomProperty(Ref* target, const std::string& name, const Value& value) {
        (void)target;
        (void)name;
        (void)value;
        return false;
    }
};

}  // namespace engine
