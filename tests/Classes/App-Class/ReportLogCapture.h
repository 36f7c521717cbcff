#pragma once
// Answers the native-utilities log method on the fake Java side and keeps the lines it got.
#include <string>
#include <vector>

#include "App-Class/AppPlatform.h"
#include "platform/FakeJavaBackend.h"

class ReportLogCapture {
public:
    ReportLogCapture() {
        platform::FakeJavaBackend::shared().handle(method(), [this](const platform::JavaCall& call) {
            lines.push_back(call.arguments.at(0).asText());
            return platform::JavaValue();
        });
    }
    ~ReportLogCapture() { platform::FakeJavaBackend::shared().forget(method()); }
    ReportLogCapture(const ReportLogCapture&) = delete;
    ReportLogCapture& operator=(const ReportLogCapture&) = delete;

    static platform::JavaMethod method() {
        return {AppPlatform::getUtilsClassPath(), "Java_reportLog", "(Ljava/lang/String;)V"};
    }

    std::vector<std::string> lines;
};
