#include "kestrow_sdk/KestRowClass/Net/RaveVeriNet.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <random>

#include "engine/archive/ZlibCodec.h"
#include "engine/base/Clock.h"
#include "json/Json.h"
#include "kestrow_sdk/KestRowClass/Tool/KestrowTool.h"

using kestrow::NetCallback;
using kestrow::ServiceReply;
using kestrow::ServiceRequest;

namespace {

constexpr int64_t kMinstdModulus = 2147483647;
int64_t minstdState = 1;

// The client's own stream for fillers and retry keys. The game draws from rand(): were every
// filler character of an upload a rand() draw, the game that follows would depend on the length
// of what was uploaded, and so on the install's random user id inside it.
std::minstd_rand& clientDraws() {
    static std::minstd_rand draws;
    return draws;
}

void seedMinstd(const void* a, const void* b) {
    const auto spread = static_cast<int64_t>(reinterpret_cast<uintptr_t>(a)) -
                        static_cast<int64_t>(reinterpret_cast<uintptr_t>(b));
    const uint64_t mixed = static_cast<uint64_t>(engine::Clock::millisecondsSinceEpoch()) ^
                           static_cast<uint64_t>(std::llabs(spread));
    minstdState = static_cast<int64_t>(mixed & 0xffffffffu) % kMinstdModulus;
    if (minstdState == 0) minstdState = 1;
}

// The body of a gzip reply: the whole stream inflated, up to its first zero byte; "" for a reply
// that is not a gzip stream.
std::string inflatedBody(const std::string& reply) {
    auto inflated = engine::archive::ZlibCodec::inflate(reply, engine::archive::InflateInput::GzipOnly);
    if (!inflated) return "";
    return std::string(inflated->c_str());
}

}  // namespace

int gzDecompress(const char* bytes, size_t byteCount, char* output, size_t outputSize) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes));
    stream.avail_in = static_cast<uInt>(byteCount);
    stream.next_out = reinterpret_cast<Bytef*>(output);
    stream.avail_out = static_cast<uInt>(outputSize);
    int result = inflateInit2(&stream, 16 + MAX_WBITS);
    if (result != Z_OK) return result;
    result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return result;
}

RaveVeriNet* RaveVeriNet::getInstance() {
    static RaveVeriNet* instance = [] {
        seedMinstd(&minstdState, reinterpret_cast<const void*>(&RaveVeriNet::getInstance));
        std::srand(static_cast<unsigned>(engine::Clock::wallSeconds()));
        clientDraws().seed(static_cast<std::minstd_rand::result_type>(engine::Clock::wallSeconds()));
        return new (std::nothrow) RaveVeriNet();
    }();
    return instance;
}

int RaveVeriNet::randomInt(int a, int b) {
    if (b < a) return a;
    return a + static_cast<int>(static_cast<int64_t>(clientDraws()()) % (static_cast<int64_t>(b) - a + 1));
}

int RaveVeriNet::randomIntEx(int a, int b) {
    if (b < a) return a;
    minstdState = minstdState * 48271 % kMinstdModulus;
    return a + static_cast<int>(minstdState % (static_cast<int64_t>(b) - a + 1));
}

std::string RaveVeriNet::randomString(int n) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string out;
    for (int i = 0; i < n; ++i) out += kAlphabet[randomInt(0, 61)];
    return out;
}

std::string RaveVeriNet::encrypt(const std::string& text) {
    return kestrow::PayloadScrambler::scramble(text, [] { return randomString(1)[0]; }, kScramblePeriod);
}

std::string RaveVeriNet::getUrl(int code) const {
    return kestrow::NetActTable::prefixFor(code, kestrow::NetClient::RaveVeri);
}

bool RaveVeriNet::isGzipReply(int code) { return code == 13 || code == 18 || code == 19 || code == 20 || code == 26; }

bool RaveVeriNet::checkResponeDataStatus(int code, const std::string& body) const {
    if (code != 13 && code != 18) return true;
    std::string error;
    const json11::Json reply = json11::Json::parse(body, error);
    if (!error.empty()) return false;
    return reply["status"].is_number() && reply["status"].int_value() == 1;
}

void RaveVeriNet::sendHttp(int code, const std::string& data, NetCallback callback, int retries, float delay) {
    const std::string url = getUrl(code) + data;
    KestrowTool::AdLog("sendHttp_url:%s", url.c_str());
    ServiceRequest::send(false, url, "", retries,
                         [this, code, data, callback = std::move(callback), delay](const ServiceReply& reply) {
                             onReply(code, data, callback, delay, reply);
                         });
}

void RaveVeriNet::onReply(int code, const std::string& data, const NetCallback& callback, float delay,
                          const ServiceReply& reply) {
    if (!reply.hasResponse) {
        ServiceRequest::complete(callback, ServiceRequest::kNetworkFail);
        return;
    }
    const std::string url = getUrl(code) + data;
    if (reply.ok) {
        std::string body = reply.body;
        if (isGzipReply(code)) {
            body = inflatedBody(reply.body);
            KestrowTool::AdLog("sendHttp_url:网络发送返回: %s", body.c_str());
        }
        if (checkResponeDataStatus(code, body)) {
            KestrowTool::AdLog("sendHttp_url:网络发送成功: %s", body.c_str());
            ServiceRequest::complete(callback, body);
            return;
        }
        if (reply.retries > 0) {
            KestrowTool::AdLog("sendHttp_url:网络发送失败(自己协议通信数据格式错误)重发");
            sendHttpDyTime(code, data, callback, reply.retries - 1, delay);
            return;
        }
        KestrowTool::AdLog("sendHttp_url:网络发送失败:%s", url.c_str());
        ServiceRequest::complete(callback, ServiceRequest::kNetworkFail);
        return;
    }
    if (reply.retries > 0) {
        KestrowTool::AdLog("sendHttp_url:网络发送失败(基本http通信不成功)重发: %s : %s", reply.error.c_str(), url.c_str());
        sendHttpDyTime(code, data, callback, reply.retries - 1, delay);
        return;
    }
    KestrowTool::AdLog("sendHttp_url:网络发送失败:%s", data.c_str());
    ServiceRequest::complete(callback, ServiceRequest::kNetworkFail);
}

void RaveVeriNet::sendHttpDyTime(int code, const std::string& data, NetCallback callback, int retries, float delay) {
    ServiceRequest::scheduleRetry(this, code, randomString(5), delay,
                                  [this, code, data, callback = std::move(callback), retries, delay] {
                                      sendHttp(code, data, callback, retries, delay);
                                  });
}
