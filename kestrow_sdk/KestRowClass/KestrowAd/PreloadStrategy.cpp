/*
 * Reads a load order from JSON into named entries and walks it one load result at a time. init
 * fills root_ and entries_, start enters the root, and the success and failure callbacks follow
 * the current entry's link through moveTo.
 */
#include "kestrow_sdk/KestRowClass/KestrowAd/PreloadStrategy.h"

#include <new>

#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

namespace ad {

PreloadStrategy* PreloadStrategy::create() {
    auto* strategy = new (std::nothrow) PreloadStrategy();
    if (strategy) strategy->autorelease();
    return strategy;
}

void PreloadStrategy::init(const json11::Json& strategy, const std::string& keySuffix) {
    root_ = strategy["root"].string_value();
    entries_.clear();
    // This is just logged: json11 gives an empty map for a non-object, so no entry is added and a
    // later start() ends at once.
    if (!strategy["strategy"].is_object()) KestrowTool::AdLog("PreloadStrategy: \"strategy\" is not an object");
    for (const auto& [name, entry] : strategy["strategy"].object_items()) {
        Preload_Strategy_Item item;
        item.adKey = name + keySuffix;
        item.name = name;
        item.platform = entry["platform"].string_value();
        const auto& fields = entry.object_items();
        if (fields.count("suc")) {
            // The number 1 is required: json11's int_value() turns true or "1" into 0. A
            // "suc_next" without "suc" is not read.
            item.suc = entry["suc"].int_value() == 1;
            if (fields.count("suc_next")) item.suc_next = entry["suc_next"].string_value();
        }
        if (fields.count("fail")) {
            item.fail = entry["fail"].int_value() == 1;
            if (fields.count("fail_next")) item.fail_next = entry["fail_next"].string_value();
        }
        entries_[name] = item;
    }
}

void PreloadStrategy::moveTo(const std::string& name, const char* link) {
    auto found = entries_.find(name);
    if (found == entries_.end()) {
        KestrowTool::AdLog("PreloadStrategy: %s \"%s\" names no entry; the walk ends", link, name.c_str());
        running_ = false;
        return;
    }
    // With a failing to b and b failing to a, the walk goes a, b and stops here; current_ stays b.
    if (!visited_.insert(name).second) {
        KestrowTool::AdLog("PreloadStrategy: %s \"%s\" was visited in this walk; the walk ends", link, name.c_str());
        running_ = false;
        return;
    }
    // name may refer to a string inside current_ (suc_next or fail_next), so it must not be read
    // after this assignment.
    current_ = found->second;
    running_ = true;
}

bool PreloadStrategy::start() {
    visited_.clear();
    moveTo(root_, "root");
    return true;
}

void PreloadStrategy::onAdPreloadSuccess(const std::string&) {
    if (!current_.suc) {
        running_ = false;
        return;
    }
    moveTo(current_.suc_next, "suc_next");
}

void PreloadStrategy::onAdPreloadFailed(const std::string&) {
    if (!current_.fail) {
        running_ = false;
        return;
    }
    moveTo(current_.fail_next, "fail_next");
}

}  // namespace ad
