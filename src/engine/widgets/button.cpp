/*
 * Turns pointer events into a click and a pressed look. A press multiplies the colours of the
 * active images by the tint and keeps the originals in mTinted, which ShowReleased empties on
 * release, cancel, hiding or disabling. The right to react is asked again at the click, so a
 * button disabled during the press stays silent.
 */
#include "engine/widgets/button.h"

#include <algorithm>

#include "engine/graphics/canvas_group.h"
#include "engine/templates/fields.h"
#include "engine/widgets/tap_area.h"

namespace Engine {

REGISTER_COMPONENT(Button);

void Button::ListFields(Fields& fields) {
    fields.Optional("interactable, pressedTint", mIsInteractable, mPressedTint);
    fields.Event("click", mOnClick);
}

void Button::OnCreated() {
    const auto graphics = GetNode().GetAllInChildren<Graphic>();
    const auto takesTaps = [](const Ref<Graphic>& graphic) { return graphic->TakesTaps(); };
    if (std::none_of(graphics.begin(), graphics.end(), takesTaps)) GetNode().Add<TapArea>();
}

bool Button::IsInteractable() const {
    return mIsInteractable && CanvasGroup::AllowsInteraction(GetNode());
}

void Button::SetInteractable(bool isInteractable) {
    mIsInteractable = isInteractable;
    if (!isInteractable) ShowReleased();
}

void Button::OnPointerDown(const PointerEvent&) {
    // A second press without a release would otherwise remember tinted colours as the images' own.
    ShowReleased();
    if (!IsInteractable()) return;
    for (const Ref<Image>& image : GetNode().GetAllInChildren<Image>(TSearch::EActiveOnly)) {
        mTinted.push_back({image, image->GetColor()});
        image->SetColor(image->GetColor() * mPressedTint.WithAlpha(1));
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) mOnClick();
}

// The game may have faded or recoloured an image during the press, and that must last.
void Button::ShowReleased() {
    for (const auto& [image, ownColor] : std::exchange(mTinted, {})) {
        if (!image) continue;
        const float alpha = image->GetAlpha();
        // A channel darkened from 1 to 0.78 goes back to 1 only if the image still shows the
        // tinted colour.
        if (image->GetColor() == (ownColor * mPressedTint).WithAlpha(alpha)) image->SetColor(ownColor.WithAlpha(alpha));
    }
}

}  // namespace Engine
