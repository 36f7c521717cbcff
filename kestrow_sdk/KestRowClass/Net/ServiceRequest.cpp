#include "kestrow_sdk/KestRowClass/Net/ServiceRequest.h"

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpClient.h"

namespace kestrow {

void ServiceRequest::send(bool post, const std::string& url, const std::string& body, int retries,
                          std::function<void(const ServiceReply&)> handler) {
    auto request = std::make_shared<engine::net::HttpRequest>();
    request->setUrl(url);
    request->setRequestType(post ? engine::net::HttpRequest::Type::POST : engine::net::HttpRequest::Type::GET);
    if (post) request->setRequestData(body.data(), body.size());
    request->setUserValue(retries);
    request->setResponseCallback(
        [handler = std::move(handler), retries](engine::net::HttpClient*, const engine::net::HttpResponse* response) {
            ServiceReply reply;
            reply.retries = retries;
            if (response != nullptr) {
                reply.hasResponse = true;
                reply.status = response->getResponseCode();
                reply.ok = response->isSucceed() && reply.status == 200;
                reply.body = response->getResponseDataString();
                reply.error = response->getErrorBuffer();
                reply.retries = response->getHttpRequest()->getUserValue();
            }
            handler(reply);
        });
    engine::net::HttpClient::getInstance()->send(std::move(request));
}

void ServiceRequest::scheduleRetry(void* target, int code, const std::string& fiveCharacters, float delay,
                                   std::function<void()> retry) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const std::string key = std::to_string(code) + "_" + fiveCharacters;
    scheduler->schedule(
        [scheduler, target, key, retry = std::move(retry)](float) {
            // Unscheduling drops this callback: keep what the retry needs first.
            const std::function<void()> run = retry;
            scheduler->unschedule(key, target);
            run();
        },
        target, delay, false, key);
}

void ServiceRequest::complete(const NetCallback& callback, const std::string& result) {
    if (callback) callback(result);
}

}  // namespace kestrow
