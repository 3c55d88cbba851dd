/*
 * Moves the one bar between a window's parent and the main canvas, and remembers which window
 * raised it last.
 */
#include "screens/common/top_bar.h"

#include "screens/main/menu/xnavigator.h"
#include "ui/windows/xcanvas.h"

namespace TopBar {
namespace {

Ref<Component> sRaisedBy;

void MoveUnder(Node* parent) {
    if (!XNavigator::sXNavigator) return;
    Node& bar = XNavigator::sXNavigator->GetNode();
    bar.SetParent(parent, TKeep::ELocal);
    // Later siblings are drawn over earlier ones, so the bar ends up above the window.
    bar.SetAsLastSibling();
}

}  // namespace

void Raise(Component& window) {
    sRaisedBy = &window;
    MoveUnder(window.GetNode().Parent());
}

void Lower(const Component& window) {
    if (sRaisedBy.Get() != &window) return;
    sRaisedBy = nullptr;
    if (XCanvas::Instance) MoveUnder(XCanvas::Instance->m__FixedMain);
}

}  // namespace TopBar
