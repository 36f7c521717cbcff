/*
 * Turns a tap into free boosts in three steps: openGift asks for the ad, the ad's completion calls
 * openBox, and openBox rolls the boosts into the shared free list and plays the timelines. The
 * opened flag guards both ends of that path, while a weak handle lets the completion outlive the
 * egg. The popup's callback follows on a timer of the egg itself.
 */
#include "Match3-Class/UI/IG_BoostGiftEgg.h"

#include <cstdlib>
#include <new>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/UI/TypedMember.h"
#include "kestrow_sdk/KestRowClass/KestrowAd/AdUtils.h"

namespace {

// Has the same value as GiftEggPopup::kEggLevel, which hides the play area at this level; change
// both together.
constexpr int32_t kFirstEggLevel = 7;
constexpr float kSoundDelay = 0.4f;
constexpr float kCallbackDelay = 0.2f;
constexpr int kRepeatGuardMs = 100;

// Rank of a boost in the box timelines: stripes "heng", square "fei", bomb "zha".
int boxRank(BOOST_TYPE type) {
    if (type == BOOST_TYPE_X) return 1;
    if (type == BOOST_TYPE_BOMB) return 2;
    return 0;
}

// The rank indexes the table unchecked, so it must be 0, 1 or 2, as boxRank returns.
const char* boxName(int rank) {
    static const char* const names[] = {"heng", "fei", "zha"};
    return names[rank];
}

}  // namespace

bool IG_BoostGiftEgg::_aliving = false;

IG_BoostGiftEgg* IG_BoostGiftEgg::create() {
    auto* egg = new (std::nothrow) IG_BoostGiftEgg();
    if (egg && egg->init()) {
        egg->autorelease();
        return egg;
    }
    delete egg;
    return nullptr;
}

// The handle owns only a small cell holding this pointer, not the egg, so it does not keep the egg
// alive. Nothing else may store a lasting shared copy, or the weak handles would no longer expire
// with the egg.
IG_BoostGiftEgg::IG_BoostGiftEgg() : handle_(std::make_shared<IG_BoostGiftEgg*>(this)) { _aliving = true; }

IG_BoostGiftEgg::~IG_BoostGiftEgg() { _aliving = false; }

bool IG_BoostGiftEgg::init() { return QCoreLayer::init(); }

bool IG_BoostGiftEgg::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (!QCoreLayer::onAssignLayoutMember(target, memberName, node)) return false;
    if (memberName == "btnOpenGift") {
        BIND_TYPED_MEMBER(btnOpenGift_, node, memberName);
    } else if (memberName == "boost_gift") {
        BIND_TYPED_MEMBER(boostGift_, node, memberName);
    } else if (memberName == "nd_xiangzi") {
        ndXiangzi_ = node;
    }
    return true;
}

void IG_BoostGiftEgg::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (!btnOpenGift_) return;
    btnOpenGift_->ingroPlayEffect();
    btnOpenGift_->clickCallback = [this](QCoreBtn*, int32_t) { openGift(); };
}

// Level 7 gets its own first-time timeline without a sound. Other levels share "waitopen", and
// only those above 7 add the sound, 0.4 s later.
void IG_BoostGiftEgg::playLayoutAni() {
    const int32_t maxLevel = PlayerData::getInstance()->getMaxLevel();
    if (maxLevel == kFirstEggLevel) {
        iPlayAnim("waitopenfirst1");
        return;
    }
    iPlayAnim("waitopen");
    if (maxLevel > kFirstEggLevel) {
        scheduleOnce([](float) { CtlAudioMgr::getInstance()->playEffect("sound_BoostGiftEgg_2.mp3", kRepeatGuardMs); },
                     kSoundDelay, kSoundKey);
    }
}

void IG_BoostGiftEgg::openGift() {
    if (opened_) return;
    ad::AdUtils::shared()->interstitial->show(kAdPage, makeAdCompletion());
}

std::function<void()> IG_BoostGiftEgg::makeAdCompletion() {
    std::weak_ptr<IG_BoostGiftEgg*> egg = handle_;
    return [egg] {
        // The page is loaded again even when the egg has died, so a later egg can use it.
        ad::AdUtils::shared()->interstitial->preload(kAdPage);
        const std::shared_ptr<IG_BoostGiftEgg*> alive = egg.lock();
        if (!_aliving || !alive) return;
        (*alive)->openBox();
    };
}

// Keeps only the six plain colours of the "Initialization" rule; without that rule the list is
// empty.
std::vector<CANDY_COLOR> IG_BoostGiftEgg::initialColors() {
    std::vector<CANDY_COLOR> colors;
    const CtlLevelData::RuleMap* rules = CtlLevelData::getInstance()->getAllRules();
    auto found = rules->find("Initialization");
    if (found == rules->end()) return colors;
    for (const s_drop_candy_mes& entry : found->second)
        if (entry.color >= CANDY_COLOR_1 && entry.color <= CANDY_COLOR_6) colors.push_back(entry.color);
    return colors;
}

void IG_BoostGiftEgg::openBox() {
    // Checked again because several taps before the first ad ends each hand over a completion;
    // only the first to arrive grants boosts.
    if (opened_) return;
    opened_ = true;
    // A roll of 39 gives one boost, a roll of 40 gives two.
    const int count = ZelUtil::randomInt(1, 100) < 40 ? 1 : 2;
    std::vector<CANDY_COLOR> pool = initialColors();
    // With two boosts one of them, picked at random, is favoured; -1 matches no index, so a single
    // boost never is.
    const int favoured = count == 2 ? ZelUtil::randomInt(0, 1) : -1;
    std::vector<s_boost_mes>& freeBoosts = M3GVar::_boostCandyFreeArray;
    for (int i = 0; i < count; ++i) {
        BOOST_TYPE type = BOOST_CANDY_BOX_ARRAY[ZelUtil::randomInt(0, boost_candy_box_array_len() - 1)];
        // For the favoured boost a roll of 35 or more replaces the drawn type with the square; 34
        // or less keeps it.
        if (i == favoured && ZelUtil::randomInt(1, 100) > 34) type = BOOST_TYPE_X;
        // An empty pool (no usable "Initialization" colour left) gives colour 0: any colour.
        CANDY_COLOR color = CANDY_COLOR_NONE;
        if (!pool.empty()) {
            const size_t index = static_cast<size_t>(std::rand()) % pool.size();
            color = pool[index];
            // A used entry leaves the pool, so the second boost cannot draw the same one.
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        }
        if (freeBoosts.size() < kMaxFreeBoosts) freeBoosts.push_back({type, color});
    }
    if (boostGift_) boostGift_->iPlayAnim(boxTimelineFor(freeBoosts));
    iPlayAnim("open");
    scheduleOnce(
        [this](float) {
            if (afterOpening_) {
                // Calls a copy, so the running function stays alive even if it sets a new callback
                // on this egg.
                const std::function<void()> callback = afterOpening_;
                callback();
            }
        },
        kCallbackDelay, kOpenKey);
}

// Ordering by rank makes the pair name independent of the grant order: a bomb and a stripe give
// "heng_zha" either way, and two squares give "fei_fei". Entries past the second are ignored.
std::string IG_BoostGiftEgg::boxTimelineFor(const std::vector<s_boost_mes>& boosts) {
    if (boosts.empty()) return "";
    const int first = boxRank(boosts[0].type);
    if (boosts.size() == 1) return boxName(first);
    const int second = boxRank(boosts[1].type);
    return std::string(boxName(std::min(first, second))) + "_" + boxName(std::max(first, second));
}
