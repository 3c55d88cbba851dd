/*
 * Works out where three dots go between two neighbouring cells, and creates each at once or after
 * its own delay. The positions are computed up front, so the next cell may still be hidden while
 * the dots appear.
 */
#include "screens/campaign/map/xcampaign_ani.h"

#include "ui/ui.h"

REGISTER_COMPONENT(CustomPoint);

namespace {

constexpr float KDotInterval = 0.7f;
constexpr float KDotSparkleTime = 0.8f;
constexpr int KDotWobble = 8;

// The middle dot strays a little to one side, so that the way does not look ruled.
std::array<Vec2, 3> DotOffsets(Vec2 way) {
    // A zero vector has no direction, and normalising it would give NaN positions.
    const Vec2 ahead = way == Vec2(0) ? way : glm::normalize(way);
    // The perpendicular is chosen so that its y is never negative. For a way of (3, 4), ahead is
    // (0.6, 0.8) and aside is (-0.8, 0.6).
    const Vec2 aside = ahead.x >= 0 ? Vec2(-ahead.y, ahead.x) : Vec2(ahead.y, -ahead.x);
    const auto wobble = static_cast<float>(Random::Range(-KDotWobble, KDotWobble));
    return {ahead, ahead + aside * wobble, -ahead};
}

void PlaceDot(Node& parent, Vec2 position, bool speedUp) {
    const Ref<CustomPoint> dot = BundleMgr::LoadBundleAsset<CustomPoint>("Prefabs/Main/CustomPoint", &parent);
    dot->InitPoint(speedUp);
    dot->GetNode().SetLocalPosition(Vec3(position, 0));
    // On the ground, behind the stages.
    dot->GetNode().SetAsFirstSibling();
}

}  // namespace

void XCampaignAni::Init() {
    GetNode().SetParent(&XCanvas::Instance->mCanvas->GetNode(), TKeep::ELocal);
    GetNode().SetLocalPosition(0, 0);
}

void XCampaignAni::CampaignAniByIndex(int index, bool speedUp) {
    // The index is the won stage's level, so in this list from 0 it already points to the next
    // cell. The last level has none.
    if (index < 1 || index >= std::ssize(mListTra)) return;
    const Node& nextCell = mListTra[index]->GetNode();
    const Vec2 from = mListTra[index - 1]->GetNode().LocalPosition();
    const Vec2 to = nextCell.LocalPosition();
    // Half the cell's size towards the top left; added and subtracted, it gives two opposite
    // corners.
    const Vec2 toTopLeft = nextCell.Size() * Vec2(-0.5f, 0.5f);
    Vec2 outline{0};
    Obrim::XMath::LineIntersectsWithRect(to, from, to + toTopLeft, to - toTopLeft, outline);

    const std::array<Vec2, 3> offsets = DotOffsets(to - from);
    for (size_t dot = 0; dot < mPart.size(); ++dot) {
        const Vec2 position = Obrim::XMath::LinearLerp2(from, outline, mPart[dot]) + offsets[dot];
        // One by one, the dots come after 0.7, 1.4 and 2.1 seconds.
        const float delay = speedUp ? 0 : KDotInterval * static_cast<float>(dot + 1);
        // Dots are laid only once, so a change of scene must not cancel them.
        CallAfter(delay, [parent = nextCell.Parent(), position, speedUp] { PlaceDot(*parent, position, speedUp); });
    }
}

void CustomPoint::InitPoint(bool speedUp) {
    mFx->SetActive(!speedUp);
    if (!speedUp) CallAfter(KDotSparkleTime, [this] { mFx->SetActive(false); });
}
