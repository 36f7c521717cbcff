/*
 * Fills the process-wide deployment settings and hands them on to the engine and game, then undoes
 * both so that the next session in the same process starts clean.
 */
#include "ProgramSettings.h"

#include "App-Class/AppPlatform.h"
#include "App-Class/GameApplication.h"
#include "Match3-Class/Common/M3GVar.h"
#include "engine/layout/LayoutReader.h"
#include "Match3-Class/Controller/CtlUserActRec.h"
#include "engine/assets/DeploymentSettings.h"
#include "engine/net/HttpClient.h"

namespace marlowen {

void applyProgramSettings(const std::string& assets, const std::string& data, const std::vector<std::string>& given) {
    engine::DeploymentSettings& settings = engine::DeploymentSettings::getInstance();
    settings.load(assets, data);
    // Applied after the files are loaded, in the order given.
    for (const std::string& assignment : given) settings.giveFromCommandLine(assignment);

    GameApplication::applyDeploymentSettings();
}

void resetProgramSettings() {
    // Resetting the settings object alone would leave the values already handed out, so each
    // holder is put back here too.
    engine::DeploymentSettings::getInstance().reset();
    engine::net::HttpClient::getInstance()->setSettings(engine::net::HttpSettings{});
    AppPlatform::setUtilsClassPath(AppPlatform::kUtilsClassPath);
    CtlUserActRec::setScriptFolder("");
    M3GVar::_levelDownlad = false;
    M3GVar::_levelServerTest = false;
    engine::LayoutReader::setCacheBypass({});
}

}  // namespace marlowen
