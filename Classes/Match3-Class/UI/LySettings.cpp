#include "Match3-Class/UI/LySettings.h"

#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "Match3-Class/UI/LySettingsLoader.h"
#include "Match3-Class/UI/MySwitchBtnLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

LySettings* LySettings::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("LySettings", LySettingsLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    library->registerNodeLoader("MySwitchBtn", MySwitchBtnLoader::create());
    return readLayer<LySettings>("lySettings", library, true);
}
