#include "Match3-Class/UI/MySwitchBtn.h"

#include <new>

#include "Match3-Class/UI/MySwitchBtnLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

MySwitchBtn* MySwitchBtn::create() {
    auto* button = new (std::nothrow) MySwitchBtn();
    if (button && button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

MySwitchBtn* MySwitchBtn::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("MySwitchBtn", MySwitchBtnLoader::create());
    return readLayer<MySwitchBtn>("btnMusicAndSound", library, true);
}
