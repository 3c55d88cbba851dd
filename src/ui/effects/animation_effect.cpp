/*
 * Shows toasts that remove themselves and plays short scale animations on panels and buttons.
 * ShowTips first removes a toast with the same text, then takes a node from the pool, gives it a
 * place and starts its animation, whose end calls RemoveToast. Entries in mDicTips tie text, node,
 * animation and place together, so a text is on screen once at most and its place is free again
 * when the entry goes. The panel and button functions keep no state.
 */
#include "ui/effects/animation_effect.h"

#include <algorithm>
#include <map>

#include "framework/resources/bundle_mgr.h"
#include "framework/resources/game_obj_pool.h"
#include "ui/windows/sys_define.h"

namespace AnimationEffect {
namespace {

constexpr float KToastLife = 3;
constexpr float KToastRise = 100;
constexpr float KToastGrowTime = 0.3f;
constexpr float KToastAppearTime = 0.02f;
constexpr float KToastFadeStart = 1.5f;
constexpr float KToastFadeTime = 1;
// Toasts that show at once stand one under the other, a band's height apart, on this many places.
constexpr float KToastStep = 170;
constexpr int KToastPlaces = 4;

constexpr float KPressTime = 0.15f;

struct Toast {
    Ref<Node> mNode;
    Tween mAnimation;
    int mPlace = 0;
};

// Those on screen, by their text.
PerRun<std::map<std::string, Toast>> mDicTips;

void RemoveToast(const std::string& text) {
    // Taking the entry out first frees the text and the place, and a second call for the same text
    // finds nothing and returns.
    const auto entry = mDicTips->extract(text);
    if (!entry) return;
    const Toast& toast = entry.mapped();
    // The animation has to stop before the node returns to the pool, or it would go on moving the
    // node for its next user.
    toast.mAnimation.Kill();
    if (!toast.mNode) return;
    GameObjPool::instance()->Push(toast.mNode);
    toast.mNode->SetLocalPosition(Vec3(0));
}

// The highest place that no toast on screen holds; the lowest when all are held.
int FreePlace() {
    // With places 0 and 2 held, this gives 1. With all four held, further toasts share place 3.
    for (int place = 0; place < KToastPlaces; ++place) {
        const auto isHeld = [place](const auto& entry) { return entry.second.mPlace == place; };
        if (std::ranges::none_of(*mDicTips, isHeld)) return place;
    }
    return KToastPlaces - 1;
}

Tween AnimateToast(Node& toast, int place) {
    CanvasGroup& group = *toast.Get<CanvasGroup>();
    // Place 2 starts at -340 and rises to -240.
    const float start = -KToastStep * static_cast<float>(place);
    // A pooled node still has the scale and alpha of its last use, so the starting values are set
    // before the tweens begin.
    toast.SetLocalScale(0);
    toast.SetLocalPosition(Vec3(0, start, 0));
    group.SetAlpha(0);
    return Tweens::MakeSequence(toast)
        .Insert(0, Tweens::LocalMoveY(toast, start + KToastRise, KToastLife).SetEase(TEase::EOutQuint))
        .Insert(0, Tweens::Scale(toast, 1, KToastGrowTime))
        .Insert(0, Tweens::Fade(group, 1, KToastAppearTime))
        .Insert(KToastFadeStart, Tweens::Fade(group, 0, KToastFadeTime));
}

Ref<Node> tips(const std::string& str, std::optional<std::string_view> coinPath) {
    Ref<Node> canvas = Node::FindInScene(Windowing::SysDefine::SYS_PATH_CANVAS);
    if (!canvas) canvas = Node::FindInScene("TestCanvas");
    // With neither canvas in the scene nothing is shown, and the caller gets null.
    if (!canvas) return nullptr;

    const Ref<Node> toast = GameObjPool::instance()->Pool(coinPath ? "Main/TipsReward" : "Main/TipsText", canvas);
    toast->SetAsLastSibling();
    toast->GetInChildren<Text>()->SetText(str);
    if (coinPath) {
        toast->Find("coin/coin")
            ->Get<Image>()
            ->SetSprite(BundleMgr::LoadSprite("Images/MainImage/" + std::string(*coinPath)));
    }
    // The place is chosen before the new toast is entered, so the toast does not count as holding
    // one.
    const int place = FreePlace();
    // The text is captured by value because the callback runs long after the caller's string may
    // be gone.
    const Tween animation = AnimateToast(*toast, place).OnComplete([str] { RemoveToast(str); });
    // A map's emplace leaves an existing entry alone, so the text must be free by now; ShowTips
    // sees to that.
    mDicTips->emplace(str, Toast{toast, animation, place});
    return toast;
}

}  // namespace

Ref<Node> ShowTips(const std::string& str, std::optional<std::string_view> coinPath) {
    RemoveToast(str);
    return tips(str, coinPath);
}

void AnimationOpenPanelOne(Node& panelTransform) {
    constexpr float KStepTime = 0.08f;
    // The x scale stands for the whole scale, so the panel should be scaled evenly. A scale of 2
    // goes to 2.1, 1.9 and back to 2 in 0.24 seconds.
    const float scale = panelTransform.LocalScale().x;
    const Sequence pop = Tweens::MakeSequence(panelTransform);
    for (const float share : {1.05f, 0.95f, 1.0f}) pop.Append(Tweens::Scale(panelTransform, scale * share, KStepTime));
}

// The caller supplies the resting scale, because the node's own may be partway through an
// animation.
void AnimationOnClickDownOne(Node& pTransform, Vec3 baseScale) {
    constexpr float KPressedShare = 0.95f;
    Tweens::Scale(pTransform, baseScale * KPressedShare, KPressTime);
}

void AnimationOnClickUpOne(Node& pTransform, Vec3 baseScale) {
    constexpr float KSprungShare = 1.08f;
    AnimationOnClickUpOne(pTransform, baseScale * KSprungShare, baseScale);
}

void AnimationOnClickUpOne(Node& pTransform, Vec3 sprungScale, Vec3 restScale) {
    constexpr float KSettleTime = 0.2f;
    Tweens::Scale(pTransform, sprungScale, KPressTime).SetEase(TEase::EInSine);
    // The delay equals the length of the first tween, so settling starts as the spring ends;
    // together they take 0.35 seconds.
    Tweens::Scale(pTransform, restScale, KSettleTime).SetEase(TEase::EOutSine).SetDelay(KPressTime);
}

}  // namespace AnimationEffect
