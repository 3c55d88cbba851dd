/*
 * Shows or removes the guide's frame, and tests for one step of the guide.
 */
#include "screens/common/guide_frame.h"

#include "cards/card_painting.h"
#include "player/xrole.h"
#include "ui/widgets/newbie_rect.h"

void ShowGuideFrame(Node& target, bool isShown, Vec2 shrinkSize) {
    if (isShown) {
        // Showing it again reuses the node's component.
        target.GetOrAdd<NewbieRectParent>()->CreateNewbieRect(shrinkSize);
    } else {
        General::RemovePromptAni(target);
    }
}

bool IsGuideAtFirstBattle() {
    return XRole::instance()->CurGuideBit() == Msg::EGuide_StartCampaign;
}
