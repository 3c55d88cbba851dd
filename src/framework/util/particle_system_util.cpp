/*
 * Prepares everything on the first frame: it finds the skeleton, starts the idle clip, loads an
 * effect for each event of the model and only then begins to listen. The name of an effect's
 * parent node is the sole link between the two halves, since LoadEffect hangs the effect under the
 * node named after the event and OnSkeletonEvent looks for that name again.
 */
#include "framework/util/particle_system_util.h"

#include "framework/debug/xdebug.h"
#include "framework/resources/bundle_mgr.h"

REGISTER_COMPONENT(ParticleSystemUtil);

std::string ParticleSystemUtil::GetsAnimaName() const {
    return mLoadOK ? std::string(BundleMgr::SubString(GetNode().Name())) : "";
}

// The digits are gathered into one text and removed as one: "boss12" loses "12" and gives "boss",
// while "a1b2" keeps its digits, since "12" does not occur in it.
std::string ParticleSystemUtil::GetModelNameDir() const {
    const std::string name = GetsAnimaName();
    std::string digits = name;
    std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
    return ReplaceAll(name, digits, "");
}

Ref<Node> ParticleSystemUtil::GetChildAll(std::string_view name) {
    if (mChilds.empty()) mChilds = GetNode().Subtree(TSearch::EActiveOnly);
    for (const Ref<Node>& child : mChilds) {
        if (child && child->Name() == name) return child;
    }
    return nullptr;
}

void ParticleSystemUtil::AddEventListener(Engine::Skeleton& skeleton) {
    if (mLoadOK) skeleton.mOnEvent.Add(this, &ParticleSystemUtil::OnSkeletonEvent);
}

void ParticleSystemUtil::OnFirstFrame() {
    mSkelAnim = GetNode().Get<Engine::Skeleton>();
    mLoadOK = mSkelAnim && mSkelAnim->GetModel();
    if (!mLoadOK) {
        XDebug::LogError("mSkelAnim is null");
        XDebug::LogErrorFormat("mSkelAnim is null of {0}", GetNode().Name());
        return;
    }
    mSkelAnim->Play(0, "idle", true);

    const std::vector<std::string> eventNames = mSkelAnim->GetModel()->EventNames();
    for (const std::string& eventName : eventNames) LoadEffect(eventName);
    if (!eventNames.empty()) AddEventListener(*mSkelAnim);
}

void ParticleSystemUtil::LoadEffect(const std::string& eventName) {
    const std::string folder = "Skeleton_fx3d/" + GetModelNameDir() + "/";
    const std::string path = folder + GetsAnimaName() + "_" + eventName;
    const Ref<Node> parent = GetChildAll(eventName);
    if (!parent) XDebug::LogErrorFormat("{0}下没有该节点:{1}", GetNode().Name(), eventName);
    XDebug::Log(path);

    const Ref<Node> effect = BundleMgr::LoadBundleAsset(path, parent);
    if (!effect) return;
    // The shared effect of the folder is tried only when the model's own one was loaded but holds
    // no particles; when nothing was loaded, the event stays without an effect.
    Ref<Engine::Particles> particles = effect->GetInChildren<Engine::Particles>();
    if (!particles) particles = BundleMgr::LoadBundleAsset<Engine::Particles>(folder + eventName, parent);
    if (particles) psArry.push_back(particles);
}

void ParticleSystemUtil::OnSkeletonEvent(const Engine::ClipEvent& event) {
    for (const Ref<Engine::Particles>& particles : psArry) {
        const Ref<Node> parent = particles ? particles->GetNode().Parent() : nullptr;
        if (!parent || parent->Name() != event.name) continue;
        // The first match ends the search, so one event drives one effect: a value other than 0
        // plays it, and 0 stops it.
        return event.value != 0 ? particles->Play() : particles->Stop();
    }
}
