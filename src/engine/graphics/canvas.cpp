#include "engine/graphics/canvas.h"

#include "engine/platform/screen.h"
#include "engine/templates/fields.h"

namespace Engine {

REGISTER_WIDGET(Canvas);

Vec2 Canvas::Size() {
    return {KReferenceResolution.x, Screen::Height() / ScaleFactor()};
}

float Canvas::ScaleFactor() {
    return Screen::Width() / KReferenceResolution.x;
}

void Canvas::FitToScreen() {
    GetNode().SetSize(Size());
}

// Already here, so that every node below has its size by the time of its first notice.
void Canvas::ListFields(Fields&) {
    FitToScreen();
}

}  // namespace Engine
