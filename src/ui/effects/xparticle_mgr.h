#pragma once

#include <array>
#include <string_view>

#include "engine/engine.h"
#include "ui/effects/xparticle.h"

// A kind's name is part of its effects' resource names.
enum class TParticleType {
    Ready,
    StartMerging,
    Merging,
    MergeFinish,
    NbAppear,
    Energy,
    EBallFxCount,
    SkillBall,
    CardFillPower,
    Bullet,
    EAllTotalCount,
};

// On a board cell or an enemy: keeps at most one shown effect of each kind.
class XParticleMgr final : public Component {
public:
    // A pooled effect at the parent's origin. The prefix is the format of its name under "Prefabs/fx/", given the kind
    // and the element. A missing effect falls back to element 0, and then to the default effect.
    static Ref<Node> CreateFx(TParticleType particleType, int elementType, Node* parent, std::string_view prefix);
    static Ref<Node> CreateUIBallFx(TParticleType particleType, int elementType, Node* parent);

    // Does nothing while the kind is shown, even in another element.
    void Show(TParticleType particleType, int elementType, Node* parent);
    // With brokenParent the effect stays where it is while its owner moves on.
    void Hide(TParticleType particleType, bool brokenParent);
    // Pools them all at once.
    void HideAll();

private:
    void OnHidden() override { HideAll(); }
    Ref<XParticle>& SlotOf(TParticleType particleType) {
        return mCurShowParticles.at(static_cast<size_t>(particleType));
    }

    std::array<Ref<XParticle>, static_cast<size_t>(TParticleType::EAllTotalCount)> mCurShowParticles;
};
