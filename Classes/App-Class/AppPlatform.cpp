#include "App-Class/AppPlatform.h"

#include "platform/JniHelper.h"

AppPlatform* AppPlatform::getInstance() {
    static AppPlatform instance;
    return &instance;
}

void AppPlatform::reportLog(const std::string& text) {
    platform::JniHelper::callStaticVoidMethod(kUtilsClassPath, "Java_reportLog", "(Ljava/lang/String;)V", text);
}

void AppPlatform::appStoreRate() {
    platform::JniHelper::callStaticVoidMethod(kUtilsClassPath, "Java_showEvaluateDialog", "()V");
}

void AppPlatform::sendMail(const std::string& address, const std::string& subject, const std::string& body) {
    platform::JniHelper::callStaticVoidMethod(kUtilsClassPath, "Java_sendMail",
                                              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", address,
                                              subject, body);
}
