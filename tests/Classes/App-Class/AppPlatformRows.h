/*
 * Holds the table that the parameterised tests of the platform bridge run through, and the answers
 * the fake Java side gives them. Each row ties one C++ call to the Java method name, signature,
 * arguments and result kind it must produce. A new bridge operation is covered by adding a row
 * here, with no new test body.
 */
#pragma once
// Every operation of AppPlatform as one row (support/JavaBridgeRow.h).
#include <string>
#include <vector>

#include "App-Class/AppPlatform.h"
#include "platform/JavaValue.h"
#include "support/JavaBridgeRow.h"

namespace appplatformrows {

using platform::JavaValue;
using Kind = JavaValue::Kind;

using Row = javabridge::JavaBridgeRow<AppPlatform>;

// What the Java side answers in these tests.
inline JavaValue answerFor(Kind kind) {
    // The number is not zero and the flag is true, so a call that fell back to zero or false would
    // not compare equal. Kinds without a case, Void among them, get an empty value.
    switch (kind) {
        case Kind::Int: return JavaValue(int32_t{3072});
        case Kind::Bool: return JavaValue(true);
        default: return JavaValue();
    }
}

inline std::vector<Row> rows() {
    // The last two bytes form one UTF-8 character outside ASCII, so the row also checks that such
    // text arrives unchanged. The lambda copies the line because it is called after this function
    // has returned.
    const std::string line = "gameId:7 \xC3\xA9";
    return {
        {"reportLog", [line](AppPlatform& p) { p.reportLog(line); return JavaValue(); }, "Java_reportLog",
         "(Ljava/lang/String;)V", {JavaValue(line)}, Kind::Void},
        {"appStoreRate", [](AppPlatform& p) { p.appStoreRate(); return JavaValue(); }, "Java_showEvaluateDialog", "()V",
         {}, Kind::Void},
        {"IsNetwork", [](AppPlatform& p) { return JavaValue(p.IsNetwork()); }, "Java_IsNetwork", "()Z", {}, Kind::Bool},
        {"isMaxVersion", [](AppPlatform& p) { return JavaValue(p.isMaxVersion()); }, "Java_isMaxVersion", "()Z", {},
         Kind::Bool},
        {"setRemainGroup", [](AppPlatform& p) { p.setRemainGroup(0, 24); return JavaValue(); }, "Java_setRemainGroup",
         "(II)V", {JavaValue(int32_t{0}), JavaValue(int32_t{24})}, Kind::Void},
        {"sendMail",
         [](AppPlatform& p) {
             p.sendMail("feedback@example.org", "feedback", "");
             return JavaValue();
         },
         "Java_sendMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         {JavaValue("feedback@example.org"), JavaValue("feedback"), JavaValue("")}, Kind::Void},
        {"getDeviceMemory", [](AppPlatform& p) { return JavaValue(p.getDeviceMemory()); }, "getDeviceMemory", "()I", {},
         Kind::Int},
    };
}

}  // namespace appplatformrows
