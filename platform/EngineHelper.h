#pragma once
// The engine's own Java helper class: the facts of the application and the device that only the
// Java side knows, and the gyroscope switches. Each call goes through JniHelper, so a method the
// Java side lacks is reported there and gives the default ("", 0, nothing).
//
// The Java accelerometer class delivers gyroscope readings through the native method
// onGyroScopeSensorChanged, which turns them into an engine::EventGyroscope at once.
#include <cstdint>
#include <string>

namespace platform {

class EngineHelper {
public:
    static constexpr const char* kClassPath = "com/marlowen/engine/EngineHelper";
    static constexpr const char* kAccelerometerClassPath = "com/marlowen/engine/EngineAccelerometer";

    // The application's package name ("" when the Java side does not answer).
    static std::string getPackageName();
    // The device's Android API level (0 when the Java side does not answer).
    static int32_t getAndroidApiLevel();

    static void setGyroscopeInterval(float seconds);
    static void enableGyroscope();
    static void disableGyroscope();

    // What the native method does with a reading: x, y and z become -(value / standard gravity)
    // and the timestamp seconds; the engine's dispatcher delivers the reading at once.
    static void onGyroscopeSensorChanged(float x, float y, float z, int64_t timestampNanoseconds);
};

}  // namespace platform
