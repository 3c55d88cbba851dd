/*
 * Creates hero models under one parent and slides them between a centre and two side anchors.
 * mCenter3dHero names the newest model, even while it is still moving. A leaving model lives on
 * only in the completion of its slide, which destroys it and then reports the arrival.
 */
#include "screens/collection/hero_details/hero_stage.h"

#include "cards/card_painting.h"
#include "data/x_consts.h"
#include "framework/resources/bundle_mgr.h"
#include "player/xrole.h"

REGISTER_COMPONENT(HeroStage);

void HeroStage::ListFields(Fields& fields) {
    fields.Required(NAMED(m3dHeroParent, m3DCamera, mCenter3dHeroV3, mLeft3dHeroV3, mRight3dHeroV3));
}

void HeroStage::Show(const Msg::Item& hero) {
    Clear();
    mCenter3dHero = Create3dHero(hero, *mCenter3dHeroV3);
}

void HeroStage::SlideIn(const Msg::Item& hero, TSide from, std::function<void()> onArrival) {
    constexpr float KSeconds = 0.7f;
    const Node& entrance = from == TSide::ELeft ? *mLeft3dHeroV3 : *mRight3dHeroV3;
    const Node& exit = from == TSide::ELeft ? *mRight3dHeroV3 : *mLeft3dHeroV3;

    // Show must have run before the first slide, since the leaving model is dereferenced. Its
    // entry tween is killed because it would pull x towards 0 while the exit tween pulls it to the
    // side.
    const Ref<Node> leaving = std::exchange(mCenter3dHero, Create3dHero(hero, entrance));
    // It may not have arrived itself yet.
    Tweens::KillAllOf(*leaving);
    const auto finish = [leaving, onArrival = std::move(onArrival)] {
        leaving->Destroy();
        onArrival();
    };
    // Only finished slides are dropped. Those still moving stay listed, so that FinishSlides and
    // Clear reach them too.
    std::erase_if(mSlides, [](const Tween& slide) { return !slide.IsActive(); });
    // The target is local x 0 and not the anchor, so mCenter3dHeroV3 has to stand at x 0 for Show
    // and SlideIn to agree.
    mSlides.push_back(Tweens::LocalMoveX(*mCenter3dHero, 0, KSeconds));
    mSlides.push_back(Tweens::LocalMoveX(*leaving, exit.LocalPosition().x, KSeconds).OnComplete(finish));
}

void HeroStage::FinishSlides() {
    for (const Tween& slide : std::exchange(mSlides, {})) slide.Complete();
}

void HeroStage::Clear() {
    // A killed slide does not run its completion, so the leaving models are destroyed here, as
    // children of the parent.
    for (const Tween& slide : std::exchange(mSlides, {})) slide.Kill();
    General::DestroyChild(*m3dHeroParent);
}

void HeroStage::Zoom(float factor) {
    constexpr float KCameraY = 28.66f;
    constexpr float KCameraYPerShrink = -9.6333f;
    m3dHeroParent->SetLocalScale(factor);
    // A factor of 1 leaves the camera at 28.66, and 0.9 lowers it by about 0.96 to 27.70.
    m3DCamera->GetNode().SetLocalY((1 - factor) * KCameraYPerShrink + KCameraY);
}

Ref<Node> HeroStage::Create3dHero(const Msg::Item& hero, const Node& anchor) const {
    const ItemRow row = XRole::_GetStaticItem(hero.static_id());
    const Ref<Node> model =
        row ? BundleMgr::LoadBundleAsset(XConsts::KModelFolder + row->model_res_name(), m3dHeroParent) : nullptr;
    // A hero without a model takes its turn on the stage unseen.
    if (!model) return Node::Create("nobody", m3dHeroParent);

    model->SetLocalPosition(anchor.LocalPosition());
    // The row holds the scale in hundredths: 85 becomes 0.85.
    model->SetLocalScale(static_cast<float>(row->big_show100()) / 100);
    return model;
}
