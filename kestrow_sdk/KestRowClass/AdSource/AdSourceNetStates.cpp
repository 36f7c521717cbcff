/*
 * Holds the last reported state of each request kind in a single instance built on first use.
 * isNetNeedSend() answers from what onNetStateChanged() last stored; no state moves on by itself,
 * so a kind left at Sending stays blocked until another state is reported.
 */
#include "kestrow_sdk/KestRowClass/AdSource/AdSourceNetStates.h"

#include <new>

namespace adsource {

namespace {
AdSourceNetStates* instance = nullptr;
}

AdSourceNetStates* AdSourceNetStates::getInstance() {
    if (!instance) {
        instance = new (std::nothrow) AdSourceNetStates();
        if (instance) instance->_init();
    }
    return instance;
}

void AdSourceNetStates::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void AdSourceNetStates::_init() {
    // Relies on the kinds being numbered without gaps, from 0 to 5.
    for (int kind = ADSOURCE_NET_TYPE_GoogleReferrerApi; kind <= ADSOURCE_NET_TYPE_GoogleS2S; ++kind) {
        states_[static_cast<ADSOURCE_NET_TYPE>(kind)] = ADSOURCE_NET_STATE_Idle;
    }
}

bool AdSourceNetStates::isNetNeedSend(ADSOURCE_NET_TYPE kind) const {
    const auto found = states_.find(kind);
    return found == states_.end() || found->second != ADSOURCE_NET_STATE_Sending;
}

void AdSourceNetStates::onNetStateChanged(ADSOURCE_NET_TYPE kind, ADSOURCE_NET_STATE state) { states_[kind] = state; }

ADSOURCE_NET_STATE AdSourceNetStates::getState(ADSOURCE_NET_TYPE kind) const {
    const auto found = states_.find(kind);
    return found == states_.end() ? ADSOURCE_NET_STATE_Idle : found->second;
}

}  // namespace adsource
