#pragma once

#include <string>

#include "engine/engine.h"

namespace Obrim {

class Director;

// The start-up component, which the first engine scene carries. It builds the director on its first tick and then
// hands it every frame. A second one destroys itself.
class Main final : public Component {
public:
    static inline PerRun<std::string> sStartSceneName{"BoostScene"};

    void ListFields(Fields& fields) override { fields.Optional(NAMED(mStartSceneName)); }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnTick() override;
    void OnOverlay(Engine::Overlay&) override;
    void OnDestroyed() override;

    void InitGame();

    static inline PerRun<bool> mHasMain{false};

    std::string mStartSceneName = "BoostScene";
    Director* m_gameDirector = nullptr;
};

}  // namespace Obrim
