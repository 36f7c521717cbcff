/*
 * Applies the switches of a control and connects its events to handlers found by name. A selector
 * binding first picks its target from the reader, then asks that target and after it the reader's
 * own resolver, and binds the first handler that is not empty. Nodes that are not controls go on
 * to NodeLoader, as do check properties with other names.
 */
#include "engine/layout/ControlLoader.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Control.h"

namespace engine {

// The event mask of a binding is cast straight to Control::EventType below, so a changed
// enumerator stops the build here rather than binding a handler to the wrong event.
static_assert(kLayoutTouchDown == static_cast<uint32_t>(Control::EventType::TOUCH_DOWN) &&
                  kLayoutTouchUpInside == static_cast<uint32_t>(Control::EventType::TOUCH_UP_INSIDE) &&
                  kLayoutValueChanged == static_cast<uint32_t>(Control::EventType::VALUE_CHANGED),
              "layout control event bits are the control's own");

void ControlLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                          LayoutReader* reader) {
    auto* control = dynamic_cast<Control*>(node);
    if (control != nullptr && name == "enabled")
        control->setEnabled(value);
    else if (control != nullptr && name == "selected")
        control->setSelected(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void ControlLoader::onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                                 const LayoutControlBinding& binding, LayoutReader* reader) {
    auto* control = dynamic_cast<Control*>(node);
    if (control == nullptr) return NodeLoader::onHandlePropTypeBlockControl(node, parent, name, binding, reader);

    Ref* target = binding.target == LayoutTarget::Owner ? reader->getOwner() : reader->getDocumentRoot();
    Control::Handler handler;
    // A null target, or one that is no ControlSelectorResolver, makes the cast null and leaves the
    // handler empty for the next lookup.
    if (auto* resolver = dynamic_cast<ControlSelectorResolver*>(target))
        handler = resolver->onResolveControlSelector(target, binding.selector);
    if (!handler && reader->getSelectorResolver() != nullptr)
        handler = reader->getSelectorResolver()->onResolveControlSelector(target, binding.selector);
    // An unresolved selector costs the control this binding only; the warning names both so that
    // the layout or the resolver can be corrected.
    if (!handler) {
        Log::format(LogLevel::Warning, "layout", "no handler \"%s\" for %s", binding.selector.c_str(),
                    control->getDescription().c_str());
        return;
    }
    control->bindControlSelector(target, binding.selector, std::move(handler),
                                 static_cast<Control::EventType>(binding.events));
}

}  // namespace engine
