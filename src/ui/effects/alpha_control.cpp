#include "engine/engine.h"

// Reveals the graphic on its node over two seconds, from its first frame on.
class AlphaControl final : public Component {
private:
    void OnFirstFrame() override { StartTask(Reveal(GetNode().Get<Graphic>())); }

    static Task Reveal(Ref<Graphic> mat) {
        constexpr float KSharePerSecond = 0.5f;
        for (float share = 0; share < 1; share += Time::Delta() * KSharePerSecond) {
            mat->SetAlpha(share);
            co_await NextFrame();
        }
        mat->SetAlpha(1);
    }
};

REGISTER_COMPONENT(AlphaControl);
