// Components that make a graphic vanish. Only layouts name them.

#include "engine/scene/triggers/collider.h"
#include "ui/effects/dissolve/dissolver.h"

using Engine::Collider, Engine::Material;

// Dissolves its own graphic each time that it is shown.
class DissolveAuto final : public Dissolver {
public:
    void ListFields(Fields& fields) override {
        Dissolver::ListFields(fields);
        fields.Optional(NAMED(mainColor));
    }

private:
    void OnCreated() override {
        mMaterial = GetNode().GetOrAdd<Material>();
        mOwnShader = mMaterial->Shader();
    }

    void OnShown() override {
        constexpr float KFarthestOffset = 10;
        const auto offset = [] { return Random::Cosmetic(1, KFarthestOffset); };
        mMaterial->TextureOf(KPattern).offset = {offset(), offset()};
        mMaterial->SetColor(Material::KMainColor, mainColor);
        mMaterial->SetFloat(Material::KDissolvePower, KStartDissolvePower);
        Prepare(*mMaterial);
        StartOver();
        mIsDissolving = true;
    }

    void OnTick() override {
        constexpr float KEndPower = 0.2f;
        if (mIsDissolving) mIsDissolving = !Dissolve(*mMaterial, KEndPower);
    }

    void OnHidden() override {
        if (mMaterial) mMaterial->SetShader(mOwnShader);
    }

    Color mainColor;
    Ref<Material> mMaterial;
    Engine::TShader mOwnShader = Engine::TShader::EPlain;
    bool mIsDissolving = false;
};

// Dissolves its own graphic once, from its first frame on. The layout gives it <Material shader="dissolve"/>.
class DissolveOnSceneLoad final : public Dissolver {
private:
    void OnTick() override {
        constexpr float KEndPower = -0.5f;
        if (!mIsOver) mIsOver = Dissolve(*GetNode().Get<Material>(), KEndPower);
    }

    bool mIsOver = false;
};

// Dissolves what enters the trigger on its node, and then destroys that node of its own.
class DissolveOnCollision final : public Dissolver {
public:
    void ListFields(Fields& fields) override {
        Dissolver::ListFields(fields);
        fields.Optional(NAMED(checkForTag, objectTag));
    }

private:
    void OnCreated() override {
        const Ref<Collider> trigger = GetNode().GetOrAdd<Collider>();
        trigger->mIsTrigger = true;
        trigger->mOnTriggerEnter.Add(this, &DissolveOnCollision::OnTriggerEnter);
    }

    void OnTriggerEnter(Collider& other) {
        // A second one would leave the first half dissolved for good.
        if (mVictim || (checkForTag && other.mTag != objectTag)) return;
        mVictim = &other;
        StartOver();
        if (!checkForTag) return;
        if (const Ref<Graphic> own = GetNode().Get<Graphic>()) own->SetEnabled(false);
        GetNode().Get<Collider>()->SetEnabled(false);
        other.mTag.clear();
    }

    void OnTick() override {
        constexpr float KEndPower = -0.1f;
        if (!mVictim) return;
        Material& material = *mVictim->GetNode().GetOrAdd<Material>();
        Prepare(material);
        if (!Dissolve(material, KEndPower)) return;
        mVictim->SetEnabled(false);
        GetNode().Destroy();
    }

    bool checkForTag = false;
    std::string objectTag;
    Ref<Collider> mVictim;
};

// Tries out <Material shader="progress"/>: the Return key makes its graphic vanish, and come back.
class DissolveControl final : public Component {
public:
    void ListFields(Fields& fields) override { fields.Optional(NAMED(speed, visible)); }

private:
    void OnTick() override {
        if (Input::WasKeyPressed(TKey::EEnter)) StartTask(Switch(GetNode().Get<Material>(), visible));
    }

    Task Switch(Ref<Material> material, bool isVanishing) {
        for (float share = 0; share < 1; share += speed * Time::Delta()) {
            material->SetFloat(Material::KProgress, isVanishing ? share : 1 - share);
            co_await NextFrame();
        }
        material->SetFloat(Material::KProgress, isVanishing ? 1 : 0);
        visible = !isVanishing;
    }

    float speed = 0.5f;
    bool visible = true;
};

REGISTER_COMPONENT(DissolveAuto);
REGISTER_COMPONENT(DissolveOnSceneLoad);
REGISTER_COMPONENT(DissolveOnCollision);
REGISTER_COMPONENT(DissolveControl);
