#include "platform/EngineHelper.h"

#include <jni.h>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventGyroscope.h"
#include "platform/JniHelper.h"

namespace platform {
namespace {

constexpr float kStandardGravity = 9.80665f;

}  // namespace

std::string EngineHelper::getPackageName() {
    return JniHelper::callStaticStringMethod(kClassPath, "getPackageName", "()Ljava/lang/String;");
}

int32_t EngineHelper::getAndroidApiLevel() {
    return JniHelper::callStaticIntMethod(kClassPath, "getAndroidApiLevel", "()I");
}

void EngineHelper::setGyroscopeInterval(float seconds) {
    JniHelper::callStaticVoidMethod(kClassPath, "setGyroScopeInterval", "(F)V", seconds);
}

void EngineHelper::enableGyroscope() { JniHelper::callStaticVoidMethod(kClassPath, "enableGyroScope", "()V"); }

void EngineHelper::disableGyroscope() { JniHelper::callStaticVoidMethod(kClassPath, "disableGyroScope", "()V"); }

void EngineHelper::onGyroscopeSensorChanged(float x, float y, float z, int64_t timestampNanoseconds) {
    engine::EventGyroscope event(-(x / kStandardGravity), -(y / kStandardGravity), -(z / kStandardGravity),
                                 static_cast<double>(timestampNanoseconds) / 1e9);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

}  // namespace platform

extern "C" JNIEXPORT void JNICALL Java_com_marlowen_engine_EngineAccelerometer_onGyroScopeSensorChanged(
    JNIEnv*, jclass, jfloat x, jfloat y, jfloat z, jlong timestamp) {
    platform::EngineHelper::onGyroscopeSensorChanged(x, y, z, timestamp);
}
