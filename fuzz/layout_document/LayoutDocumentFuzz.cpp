// Parses arbitrary bytes as a layout, a skeleton and an atlas document and checks what must hold
// for any input: a parse either gives a document or says why not, and no file name that leads out
// of the asset folder survives into a parsed document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

bool inside(const std::string& name) { return name.empty() || engine::FileUtils::isNameInsideSearchPaths(name); }

void walk(const engine::LayoutNodeSpec& node, int depth) {
    for (const engine::LayoutProperty& property : node.properties) {
        switch (property.type) {
        case engine::LayoutPropertyType::Texture:
        case engine::LayoutPropertyType::FntFile:
        case engine::LayoutPropertyType::File: check(inside(property.value.string_value())); break;
        case engine::LayoutPropertyType::SpriteFrame: check(inside(property.spriteFrame().sheet)); break;
        default: break;
        }
    }
    if (node.isNestedFile()) check(node.children.empty());
    for (const engine::LayoutNodeSpec& child : node.children) walk(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const engine::LayoutDocument::Result layout = engine::LayoutDocument::parse(text);
    check(layout.document != nullptr || !layout.errors.empty());
    if (layout.document) {
        walk(layout.document->root(), 0);
        for (const engine::LayoutTimeline& timeline : layout.document->timelines()) {
            check(layout.document->findTimeline(timeline.name) == &timeline);
            for (const engine::LayoutSoundKey& sound : timeline.sounds) check(inside(sound.file));
        }
    }

    const engine::SkeletonData::Result skeleton = engine::SkeletonData::parse(text);
    check(skeleton.data != nullptr || !skeleton.errors.empty());
    if (skeleton.data) {
        for (const engine::SkeletonBone& bone : skeleton.data->getBones()) {
            check(skeleton.data->findBone(bone.name) == &bone);
        }
    }

    const engine::SkeletonAtlas::Result atlas = engine::SkeletonAtlas::parse(text);
    check(atlas.atlas != nullptr || !atlas.errors.empty());
    if (atlas.atlas) {
        for (const engine::SkeletonAtlasPage& page : atlas.atlas->getPages()) check(inside(page.file));
    }
    return 0;
}
