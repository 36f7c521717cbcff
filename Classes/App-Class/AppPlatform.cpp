/*
 * Forwards the app's requests to static Java methods, each found by class path, method name and
 * JNI signature. Two pieces of file-level state stand behind the calls: the class path, which
 * every call uses, and the log-report method, which is kept between calls. Changing the path
 * therefore has to drop the kept method as well. The other calls hand over path, name and
 * signature each time.
 */
#include "App-Class/AppPlatform.h"

#include <optional>

#include "platform/JniHelper.h"

namespace {

// A function-local static is constructed at the first call, so a caller running during static
// initialisation still gets a finished string. The setter writes through the returned reference.
std::string& utilsClassPath() {
    static std::string classPath = AppPlatform::kUtilsClassPath;
    return classPath;
}

// The log report is called for every timeline a layer plays: its method is kept, made again when
// the class path changes. Empty at start without a constructor run, so no guard is passed on the
// way to it.
constinit std::optional<platform::StaticMethod> reportLogMethod;

const platform::StaticMethod& reportLogMethodOfTheClass() {
    // Both reportLog overloads share this method: the signature takes one string, and the joined
    // head and tail count as one argument.
    if (!reportLogMethod) reportLogMethod.emplace(utilsClassPath(), "Java_reportLog", "(Ljava/lang/String;)V");
    return *reportLogMethod;
}

}  // namespace

AppPlatform* AppPlatform::getInstance() {
    static AppPlatform instance;
    return &instance;
}

const std::string& AppPlatform::getUtilsClassPath() { return utilsClassPath(); }

void AppPlatform::setUtilsClassPath(const std::string& classPath) {
    utilsClassPath() = classPath;
    // The kept method was made from the old path; emptying it makes the next report build one from
    // the new path.
    reportLogMethod.reset();
}

void AppPlatform::reportLog(const std::string& text) {
    platform::JniHelper::callStaticVoidMethod(reportLogMethodOfTheClass(), text);
}

void AppPlatform::reportLog(std::string_view head, std::string_view tail) {
    platform::JniHelper::callStaticVoidMethod(reportLogMethodOfTheClass(), platform::JoinedText{head, tail});
}

void AppPlatform::appStoreRate() {
    platform::JniHelper::callStaticVoidMethod(getUtilsClassPath(), "Java_showEvaluateDialog", "()V");
}

bool AppPlatform::IsNetwork() {
    return platform::JniHelper::callStaticBooleanMethod(getUtilsClassPath(), "Java_IsNetwork", "()Z");
}

bool AppPlatform::isMaxVersion() {
    return platform::JniHelper::callStaticBooleanMethod(getUtilsClassPath(), "Java_isMaxVersion", "()Z");
}

void AppPlatform::setRemainGroup(int32_t a, int32_t b) {
    platform::JniHelper::callStaticVoidMethod(getUtilsClassPath(), "Java_setRemainGroup", "(II)V", a, b);
}

void AppPlatform::sendMail(const std::string& recipient, const std::string& subject, const std::string& body) {
    platform::JniHelper::callStaticVoidMethod(getUtilsClassPath(), "Java_sendMail",
                                              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", recipient,
                                              subject, body);
}

int32_t AppPlatform::getDeviceMemory() {
    return platform::JniHelper::callStaticIntMethod(getUtilsClassPath(), "getDeviceMemory", "()I");
}
