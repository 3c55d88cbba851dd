#pragma once

#include <spdlog/spdlog.h>

#include "engine/engine.h"

namespace Obrim {

// The base of a component T that exists once. It goes with its scene and is made again at the next use, unless T
// keeps its node across scenes.
template <class T>
class ComponentSingleton : public Component {
public:
    // Adopts the scene's one T, or else makes a node with a new one and calls its Init.
    static Ref<T> instance() {
        if (!_mInstance) FindOrCreate();
        return _mInstance;
    }
    static void instance(T* value) { _mInstance = value; }
    // Empty rather than a new one, for code that runs while things are torn down.
    static Ref<T> Existing() { return _mInstance; }

    virtual void Init() {}

    static void DestroyOnReboot() {
        constexpr float KDelay = 0.3f;
        if (const Ref<T> old = std::exchange(_mInstance, nullptr)) old->DestroyComponent(KDelay);
    }

protected:
    void OnCreated() override {
        if (!_mInstance) _mInstance = static_cast<T*>(this);
    }
    void OnQuit() override { _mInstance = nullptr; }

private:
    static void FindOrCreate() {
        const std::vector<Ref<T>> found = Engine::World::Current().FindAll<T>();
        if (found.size() == 1) return instance(found.front());

        const std::string name = Engine::TypeName(typeid(T));
        if (!found.empty()) {
            spdlog::error("You have more than one {} in the scene. You only need 1, it's a singleton!", name);
        }
        for (const Ref<T>& surplus : found) surplus->GetNode().Destroy();

        // Stored before its created notice, which may well ask for the instance.
        auto component = std::make_unique<T>();
        ComponentSingleton& created = *component;
        _mInstance = component.get();
        Node::Create(name)->Add(std::move(component));
        created.Init();
    }

    static inline Ref<T> _mInstance;
};

}  // namespace Obrim
