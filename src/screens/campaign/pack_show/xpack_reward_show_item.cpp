/*
 * Grades the received items and plays one card's part in the opening show. QualityOf judges
 * currencies and energies by amount and other items by their table row. Insert picks the variant
 * for that quality and stacks it on the centre, and FlyOut brings the same variant back to its
 * cell. Insert therefore has to run before FlyOut and Flip, which both rely on the variant it
 * chose.
 */
#include "screens/campaign/pack_show/xpack_reward_show_item.h"

#include "data/rules/game_rules.h"
#include "framework/framework.h"
#include "player/xrole.h"
#include "screens/campaign/card_layouts.h"
#include "screens/campaign/store/pack_contents.h"

REGISTER_COMPONENT(XPackRewardShowItem);

namespace {

// The layouts of the other cards are smaller than a hero's.
constexpr float KOtherCardScale = 1.6f;
constexpr Vec3 KFaceDown{0, -180, 0};
constexpr float KFlyOutTime = 1;

// The amounts from which a card is fine, and rare.
struct Thresholds {
    // Both bounds are inclusive: 9999 gold is common, 10000 is fine and 60000 is rare.
    int32_t mFine;
    int32_t mRare;
};

// Empty for a type that isn't judged by amount, which sends QualityOf on to the table row. The
// energy test relies on the order of the enum's values and includes both ends.
std::optional<Thresholds> ThresholdsOf(Msg::TItemType type) {
    if (type == Msg::EGold) return Thresholds{10000, 60000};
    if (type == Msg::EGem) return Thresholds{50, 200};
    if (type == Msg::EPVE_Energy) return Thresholds{100, 500};
    if (type >= Msg::EDailyEnergy0 && type <= Msg::EGearEnergy) return Thresholds{3, 10};
    return std::nullopt;
}

TQuality QualityOfRow(const Config::item::Record& row) {
    const auto quality = static_cast<TQuality>(row.loot_quality());
    // The cast accepts any number, so the range is checked afterwards. A row with quality 4 is
    // logged and still gets a card, as common.
    if (quality >= TQuality::ECommon && quality <= TQuality::ERare) return quality;
    XDebug::LogErrorFormat("Item {0} has the unknown quality {1}", row.id(), row.loot_quality());
    return TQuality::ECommon;
}

}  // namespace

std::optional<TQuality> QualityOf(const Msg::Item& item) {
    if (const std::optional<Thresholds> from = ThresholdsOf(item.type())) {
        if (item.nums() >= from->mRare) return TQuality::ERare;
        return item.nums() >= from->mFine ? TQuality::EFine : TQuality::ECommon;
    }
    if (!GameRules::IsItemKind(item.type())) {
        XDebug::LogErrorFormat("A pack has no card for items of type {0}", item.type());
        return std::nullopt;
    }
    const ItemRow row = FindPackItem(item.static_id());
    return row ? std::optional(QualityOfRow(*row)) : std::nullopt;
}

void XPackRewardShowItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mListMove, mListFront, mListBack, mListEffect, mListAnimator));
}

void XPackRewardShowItem::Insert(const ItemPtr& item, TQuality quality, Node& centre) {
    mQuality = quality;
    // Qualities count from 1 and the lists from 0, so ERare (3) uses index 2.
    mVariant = static_cast<size_t>(quality) - 1;
    mCard = BundleMgr::LoadBundleAsset<XItem>(CardLayoutOf(item->type()), mListFront[mVariant]);
    if (item->type() == Msg::EHero) {
        mCard->ExtractMethodRefreshHeroInfo(item, TPosition::EEvolve);
        mCard->RefreshHeroCardBack();
    } else {
        mCard->RefreshEventStore(item);
        mCard->GetNode().SetLocalScale(KOtherCardScale);
    }
    mCard->GetNode().SetLocalRotation(KFaceDown);
    mListFront[mVariant]->SetActive(false);
    mListBack[mVariant]->SetActive(true);

    for (size_t variant = 0; variant < mListMove.size(); ++variant) mListMove[variant]->SetActive(variant == mVariant);
    mListMove[mVariant]->SetParent(&centre, TKeep::EWorld);
    mListMove[mVariant]->SetLocalPosition(Vec3(0));
}

void XPackRewardShowItem::FlyOut() {
    // Keeping the world pose stops the card from jumping as it changes parent, so the tween starts
    // at the stack and ends at the cell's own origin.
    mListMove[mVariant]->SetParent(&GetNode(), TKeep::EWorld);
    Tweens::LocalMove(*mListMove[mVariant], Vec3(0), KFlyOutTime);
}

void XPackRewardShowItem::HideEffects() {
    for (const Ref<Node>& effect : mListEffect) effect->SetActive(false);
}
