#include "App-Class/AppPlatform.h"

#include "platform/JniHelper.h"

AppPlatform* AppPlatform::getInstance() {
    static AppPlatform instance;
    return &instance;
}

void AppPlatform::reportLog(const std::string& text) {
    platform::JniHelper::callStaticVoidMethod(kUtilsClassPath, "Java_reportLog", "(Ljava/lang/String;)V", text);
}
