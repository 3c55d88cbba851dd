#pragma once

#include <vector>

#include "engine/core/handlers.h"
#include "engine/graphics/image.h"
#include "engine/input/pointer.h"

namespace Engine {

// Makes the graphics at and below its node a button; where none of them takes taps, the node's rectangle does. Its
// images darken while it is pressed.
//
//     <Image sprite="SpriteAtlas/Main/close"><Button click="EventBack"/></Image>
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IClickHandler {
public:
    Handlers<> mOnClick;

    // A button that is not interactable still takes taps, but does not react.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { ShowReleased(); }
    void OnPointerClick(const PointerEvent& event) override;
    void OnClickCancelled() override { ShowReleased(); }

    void ListFields(Fields& fields) override;

protected:
    // Overrides call these.
    void OnCreated() override;
    void OnHidden() override { ShowReleased(); }

private:
    struct TintedImage {
        Ref<Image> image;
        Color ownColor;
    };

    void ShowReleased();

    bool mIsInteractable = true;
    Color mPressedTint{0.78f, 0.78f, 0.78f};
    std::vector<TintedImage> mTinted;
};

}  // namespace Engine
