/*
 * Checks the player's level against the unlock level of a relic slot, and shows the rank needed in
 * a pop-up.
 */
#include "screens/main/popups/xrelics_unlock.h"

#include "cards/card_painting.h"
#include "player/xrole.h"
#include "ui/ui.h"

REGISTER_COMPONENT(XRelicsUnlock);

bool XRelicsUnlock::IsLocked(int slot) {
    // A slot with unlock level 10 is locked at level 9 and open at level 10. The slot must be a
    // valid index into the table, because at() throws otherwise.
    return XRole::instance()->RoleInfo()->level() < General::mArrUnlockLevel.at(slot);
}

void XRelicsUnlock::ShowFor(int slot) {
    Windowing::ShowForm<XRelicsUnlock>()->Refresh(General::mArrUnlockLevel.at(slot));
}

void XRelicsUnlock::OnCreated() {
    sXRelicsUnlock = this;
    mBtnOk->mOnClick.Add(this, &XRelicsUnlock::CloseUIForm);
}

void XRelicsUnlock::Refresh(int32_t rank) {
    using Obrim::Translator;
    mName->SetText(Format(Translator::Get("UNLOCKS_AT_RANKFMT", "UNLOCKS AT RANK {0}"), rank));
    const std::string advice =
        Translator::Get("KEEP_PLAYING_UNLOCK", "Keep playing Quellstar and reach Rank  {0} to unlock this Relic slot.");
    mDes->SetText(Format(advice, rank));
}
