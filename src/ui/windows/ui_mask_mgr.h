#pragma once

#include "engine/engine.h"
#include "ui/windows/ui_type.h"

namespace Windowing {

// Puts the one full-screen mask behind the front-most pop-up. It keeps no count: hiding any pop-up takes the mask
// down, and the form below gets it back by being redisplayed. It lives under the root canvas for the run.
class UIMaskMgr final : public Component {
public:
    // The root canvas must exist.
    static Ref<UIMaskMgr> GetInstance();

    Ref<Node> GetUIMask() const { return _GoMaskPanel; }

    // Brings the mask and then the form to the front, and raises the interface camera by another step.
    void SetMaskWindow(Node& form, UIFormLucenyType lucency);
    void CancelMaskWindow();

private:
    void OnCreated() override;

    static inline Ref<UIMaskMgr> _Instance;

    Ref<Node> _GoTopPanel;
    Ref<Node> _GoMaskPanel;
    Ref<Camera> _UICamera;
    float _OriginalUICameralDepth = 0;
};

}  // namespace Windowing
