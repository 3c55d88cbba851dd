/*
 * Fills and times the victory form. InitUIForm takes the battle's answer, fills in the supporter,
 * builds the award slots unseen, and starts the stars and the turn bar; 2.5 seconds later
 * ShowSecondPart swaps the turn bar for the lower part and reveals the awards one by one.
 * mAwardGoArry carries the slots from AddAward to that reveal, and StarRestore empties it when the
 * form is hidden, so that the next showing starts afresh.
 */
#include "battle/hud/forms/end_battle_ui_form.h"

#include <algorithm>

#include "battle/battle_flow.h"
#include "battle/units/fight_manager.h"
#include "cards/award_view.h"
#include "cards/xitem.h"
#include "data/x_consts.h"
#include "player/xrole.h"
#include "ui/ui.h"
#include "ui/widgets/adaptive_util.h"

REGISTER_COMPONENT(EndBattleUIForm);

void EndBattleUIForm::ListFields(Fields& fields) {
    fields.Required(NAMED(mTop, mStars, mRoundNumCont, mFillamount, mMissionLabel, mCond_star2, mCond_star3));
    fields.Required(
        NAMED(mBottomParent, mAwardScrooll, mLayout, mMoreAwardsLeft, mMoreAwardsRight, mNewbieDes, mCloseBtn));
    fields.Required(NAMED(mSupportContent, mHeroItem, mSupportName, mSupportLev, mSupportDesLabel, mBtn, mBtnLabel));
}

void EndBattleUIForm::DestroyMyself() {
    if (sInstance) sInstance->CloseUIForm();
}

void EndBattleUIForm::OnCreated() {
    sInstance = this;
    mCloseBtn->mOnClick.Add(this, &EndBattleUIForm::GotoLoginOrMain);
    mBtn->mOnClick.Add(this, &EndBattleUIForm::OnSupportButton);
    mAwardScrooll->mOnValueChanged.Add(this, [this](Vec2) { ShowMoreAwards(); });
    // ShowStars only switches stars on and shrinks them, so they have to be hidden and enlarged
    // beforehand.
    StarRestore();
}

void EndBattleUIForm::OnFirstFrame() {
    constexpr float KTopShiftUnit = 8107;
    if (FightManager::sInstance) FightManager::sInstance->SetActive(false);
    // Only a screen taller than it is wide gets its top part shifted.
    if (Screen::Size().x < Screen::Size().y) AdaptiveUtil::Adaptive(KTopShiftUnit, *mTop);
}

// The battle is over, so its hint stays hidden.
void EndBattleUIForm::OnHidden() {
    // Frees the support button again, which stays spent from its first use until the form is
    // hidden.
    SetBtnState(false);
    StarRestore();
}

void EndBattleUIForm::StarRestore() {
    constexpr float KIncomingScale = 1.8f;
    for (const Ref<Node>& star : mStars) {
        // A tween still running would go on writing the scale that is set below.
        Tweens::KillAllOf(*star);
        star->SetActive(false);
        star->SetLocalScale(KIncomingScale);
    }
    // The list is emptied before its slots are destroyed, so it holds no destroyed slot
    // afterwards.
    for (const Ref<Node>& slot : std::exchange(mAwardGoArry, {})) {
        if (slot) slot->Destroy();
    }
}

void EndBattleUIForm::GotoLoginOrMain() {
    Obrim::SceneHub::Instance().GotoLoginOrMain();
}

// ---- Stars and turns

void EndBattleUIForm::InitUIForm(const Windowing::FormMessage& message) {
    constexpr float KFirstPartTime = 2.5f;
    const auto answer = message.As<Msg::EndBattleA>();
    PlaySound("se_ui_win");
    mRoundNumCont->SetActive(true);
    mSupportContent->SetActive(false);
    mBottomParent->SetActive(false);

    // Sets mHasSupporter, which ShowSecondPart reads when it chooses what to show.
    RefreshSupportInfo();
    for (const Msg::Item& award : answer->awarditems()) AddAward(award);
    // Needs every slot in place, since it measures the whole row; the arrows in turn depend on the
    // scale found here.
    FitAwards();
    mAwardScrooll->SetHorizontalNormalizedPosition(1);
    ShowMoreAwards();
    ShowStars(answer->starnums());
    ShowTurns(answer->battleid());
    // The newbie flag is read now and carried along, not looked up when the timer fires.
    Timer::After(KFirstPartTime, this, [this, isNewbie = BattleFlow::IsNewbieCampaign()] { ShowSecondPart(isNewbie); });
}

// Star n comes 0.4 * n seconds after the call and shrinks from 1.8 to 1. With three stars they
// start at 0, 0.4 and 0.8 seconds, and the last has landed at 1.1, well before the second part. A
// count above the number of stars in the form is cut to that number.
void EndBattleUIForm::ShowStars(int count) {
    constexpr float KStarInterval = 0.4f;
    constexpr float KLandingTime = 0.3f;
    for (int index = 0; index < count && index < std::ssize(mStars); ++index) {
        Node& star = *mStars[index];
        Timer::After(KStarInterval * index, &star, [&star] {
            star.SetActive(true);
            Tweens::Scale(star, 1, KLandingTime).SetEase(TEase::EOutBack);
        });
    }
}

void EndBattleUIForm::ShowTurns(int32_t battleId) {
    constexpr float KFillDelay = 0.5f;
    constexpr float KFillTime = 0.5f;
    // Without a board the sentence tells of 0 turns.
    const int turns = GridManager::sInstance ? GridManager::sInstance->mRoundNums : 0;
    const std::string sentence = Obrim::Translator::Get("MISSION_PROGRESS", "You completed the mission in {0} turns");
    mMissionLabel->SetText(Format(sentence, turns));
    mFillamount->SetFill(0);

    const BattleRow battle = XRole::GetBattleRecord(battleId);
    mCond_star2->SetText(battle ? ToText(battle->cond_star2()) : "");
    mCond_star3->SetText(battle ? ToText(battle->cond_star3()) : "");
    // Without a battle record the sentence still shows, but both limits are blank and the bar
    // stays empty.
    if (!battle) return;
    const float fill = TurnBarFill(turns, battle->cond_star2(), battle->cond_star3());
    Tweens::Fill(*mFillamount, fill, KFillTime).SetDelay(KFillDelay);
}

// With limits of 10 turns for two stars and 6 for three, 6 turns give 1, 8 give (1 + 2/4) / 2 =
// 0.75, 10 give 0.5 and 20 give 10/20 / 2 = 0.25. The last line is reached only with turns above
// the lower limit and not above the higher, so its divisor is at least 1.
float EndBattleUIForm::TurnBarFill(int turns, int twoStarLimit, int threeStarLimit) {
    if (turns <= threeStarLimit) return 1;
    if (turns > twoStarLimit) return ShareOf(twoStarLimit, turns) / 2;
    return (1 + ShareOf(twoStarLimit - turns, twoStarLimit - threeStarLimit)) / 2;
}

// ---- Awards

void EndBattleUIForm::AddAward(const Msg::Item& award) {
    constexpr Vec3 KHeroScale{0.28f, 0.28f, 0.45f};
    const Ref<Node> slot = BundleMgr::LoadBundleAsset("Prefabs/Battle/BattleEndAwardItem", mLayout);
    mAwardGoArry.push_back(slot);
    // Unseen at scale 0, the slot keeps its room in the row, so that the row is placed once and the cards come
    // where they stay.
    slot->SetLocalScale(0);
    CreateAwardView(CopyOf(award), *slot, KHeroScale);
}

// Cards are shrunk so that the whole row shows, as far as they stay readable; a longer row scrolls, and an arrow
// shows on each side where more of it lies.
void EndBattleUIForm::FitAwards() {
    constexpr float KSmallestCardScale = 0.8f;
    mLayout->SetLocalScale(1);
    // The slots have only just been added, so the layout is brought up to date before its width is
    // read.
    ForceLayout(*mLayout);
    const float row = mLayout->Size().x;
    const float view = mAwardScrooll->Viewport().Size().x;
    // A row of 1000 in a view of 900 shrinks to 0.9 and fits. One of 1500 would need 0.6, so it
    // stops at 0.8, takes 1200 and scrolls.
    const float scale = row > view ? std::max(view / row, KSmallestCardScale) : 1.0f;
    mLayout->SetLocalScale(Vec3(scale, scale, 1));
}

void EndBattleUIForm::ShowMoreAwards() {
    constexpr float KNearEnd = 0.01f;
    // A row that fits shows neither arrow, whatever its position.
    const bool scrolls = mAwardScrooll->VisibleShare(TAxis::EHorizontal) < 1;
    const float position = mAwardScrooll->HorizontalNormalizedPosition();
    // Position 0 is the left end and 1 the right; within 0.01 of an end the row counts as having
    // reached it.
    mMoreAwardsLeft->SetActive(scrolls && position > KNearEnd);
    mMoreAwardsRight->SetActive(scrolls && position < 1 - KNearEnd);
}

void EndBattleUIForm::ShowSecondPart(bool isNewbieBattle) {
    constexpr float KAwardInterval = 0.8f;
    mRoundNumCont->SetActive(false);
    // After a newbie battle the supporter stays hidden even if there was one.
    mSupportContent->SetActive(!isNewbieBattle && mHasSupporter);
    mNewbieDes->SetActive(isNewbieBattle);
    mBottomParent->SetActive(true);

    float delay = 0;
    // From the last award to the first, at 0, 0.8, 1.6 seconds and so on, because InitUIForm left
    // the row scrolled to its right end.
    for (auto slot = mAwardGoArry.rbegin(); slot != mAwardGoArry.rend(); ++slot, delay += KAwardInterval) {
        // The slot itself is captured, not the iterator, which would dangle if StarRestore emptied
        // the list before the timer fired.
        Timer::After(delay, *slot, [this, slot = *slot] { RevealAward(*slot); });
    }
}

void EndBattleUIForm::RevealAward(Node& slot) {
    constexpr float KGrowTime = 0.4f;
    constexpr float KChimeDelay = 0.2f;
    constexpr float KChimeScale = 1.15f;
    slot.SetActive(true);
    Tweens::Scale(slot, 1, KGrowTime).SetEase(TEase::EInOutBack);
    // Halfway through the growth the card jumps to 1.15 along with the sound; the tween is not
    // stopped and still ends at 1.
    Timer::After(KChimeDelay, &slot, [&slot] {
        PlaySound("se_ui_reardItem");
        slot.SetLocalScale(KChimeScale);
    });
}

// ---- The supporter

void EndBattleUIForm::RefreshSupportInfo() {
    const XRole& role = *XRole::instance();
    const BriefInfoPtr supporter = role.mLastSupportBrief;
    mSupportID = supporter ? supporter->id() : 0;
    mHasSupporter = supporter != nullptr;
    // The labels and mIsFriend keep their former values here, which does not show, as
    // ShowSecondPart then leaves the supporter's part hidden.
    if (!supporter) return;

    const auto hero = std::make_shared<Msg::Item>();
    hero->set_static_id(supporter->headid());
    hero->set_powerup_level(supporter->headlv());
    hero->set_awaken_level(supporter->headawakenlv());
    mHeroItem->ExtractMethodRefreshHeroInfo(hero, TPosition::ENone);

    // A supporter in a clan is shown as "[TAG]Name", one without as the bare name.
    const std::string tag = supporter->clanid() > 0 ? Format("[{0}]", supporter->clantag()) : "";
    mSupportName->SetText(Text::Literal(tag + supporter->name()));
    mSupportLev->SetText(Format(Obrim::Translator::Get("RANKFMT", "RANK:{0}"), supporter->level()));

    const bool isGuildMate = role.GetClanMember(mSupportID) != nullptr;
    // Guild mates count as friends here, so the button thanks them too. The guild is tested first
    // below, so someone who is both gets the guild's wording.
    mIsFriend = isGuildMate || role.GetRoleBriefInfoByRoleInfoID(mSupportID);
    if (isGuildMate) {
        mBtnLabel->SetKey("THANK_GUILD_NAME");
        mSupportDesLabel->SetKey("THANK_GUILD_DESC");
    } else {
        mBtnLabel->SetKey(mIsFriend ? "THANK_FRIEND_NAME" : "ADD_FRIEND_NAME");
        mSupportDesLabel->SetKey(mIsFriend ? "THANK_FRIEND_DESC" : "ADD_FRIEND_DESC");
    }
}

void EndBattleUIForm::OnSupportButton() {
    // One use for each showing: the button is spent as soon as the request is made, without
    // waiting for an outcome.
    if (mIsOpt) return;
    if (mIsFriend) {
        XRole::instance()->NotifyThankSupporterN(mSupportID);
    } else {
        XRole::instance()->AddFriend(mSupportID);
    }
    SetBtnState(true);
}

void EndBattleUIForm::SetBtnState(bool isOpt) {
    mIsOpt = isOpt;
    if (mBtn) mBtn->GetNode().Get<Image>()->SetGrey(isOpt);
}
