/*
 * Switches a player without a guild between the join list and the guild editor. A tap goes through
 * SetBtnState, which repaints both tabs, then closes one window and opens the other. While
 * Guild::KCreating is not open, a lock panel takes the place of the editor. Showing and hiding the
 * tabs also moves the resource bar between two canvas layers.
 */
#include "screens/social/guild/joining/join_or_create_guild_top_ui_form.h"

#include "screens/social/guild/common/guild_ranks.h"
#include "screens/social/guild/editor/create_or_editor_guild_item.h"
#include "screens/social/guild/joining/join_or_create_guild_ui_form.h"
#include "ui/ui.h"

REGISTER_COMPONENT(JoinOrCreateGuildTopUIForm);

void JoinOrCreateGuildTopUIForm::ListFields(Fields& fields) {
    fields.Required(NAMED(mBtn, mBtnDown, mBtnUp, mJoinLabel, mCreateLabel, mLockRankLabel, mNoCreatePanle));
}

void JoinOrCreateGuildTopUIForm::OnCreated() {
    // The template's JOIN label carries the unselected colour, so it must be read before the next
    // line overwrites it. In the other order both tabs would look selected.
    mUnSelectColor = mJoinLabel->GetColor();
    mJoinLabel->SetColor(mSelectColor);
    for (const int tab : {KJoinTab, KCreateTab}) {
        mBtn[tab]->mOnClick.Add(this, [this, tab] {
            if (tab != mCurClickIndex) SetBtnState(tab, false);
        });
    }
    mNoCreatePanle->SetActive(false);
    mLockRankLabel->SetText(Guild::KCreating.LockText());
}

void JoinOrCreateGuildTopUIForm::Display() {
    BaseUIForm::Display();
    if (!mBgUp) mBgUp = Node::FindInScene("bgUp");
    if (mBgUp) mBgUp->SetParent(XCanvas::Instance->m__NorMain, TKeep::ELocal);
    // The bar has just been moved into the layer, so the tabs go last among their siblings to be
    // drawn on top.
    GetNode().SetAsLastSibling();
}

void JoinOrCreateGuildTopUIForm::Hiding() {
    BaseUIForm::Hiding();
    // A full-screen window may have taken the bar since.
    if (mBgUp && mBgUp->Parent() == XCanvas::Instance->m__NorMain) {
        mBgUp->SetParent(XCanvas::Instance->m__FixedMain, TKeep::ELocal);
    }
    // Resets the looks to JOIN for the next opening. The true keeps this from opening the join
    // list while the tabs are going away.
    SetBtnState(KJoinTab, true);
    mNoCreatePanle->SetActive(false);
}

void JoinOrCreateGuildTopUIForm::SetBtnState(int index, bool isDisable) {
    mCurClickIndex = index;
    for (const int tab : {KJoinTab, KCreateTab}) {
        mBtnDown[tab]->SetActive(tab == index);
        mBtnUp[tab]->SetActive(tab != index);
    }
    mJoinLabel->SetColor(index == KJoinTab ? mSelectColor : mUnSelectColor);
    mCreateLabel->SetColor(index == KCreateTab ? mSelectColor : mUnSelectColor);

    if (isDisable) return;
    if (index == KJoinTab) {
        OpenJoinList();
    } else {
        OpenEditor();
    }
}

void JoinOrCreateGuildTopUIForm::OpenJoinList() {
    mNoCreatePanle->SetActive(false);
    Windowing::ShowForm<JoinOrCreateGuildUIForm>();
    Windowing::CloseForm<CreateOrEditorGuildItem>();
}

void JoinOrCreateGuildTopUIForm::OpenEditor() {
    Windowing::CloseForm<JoinOrCreateGuildUIForm>();
    const bool mayCreate = Guild::KCreating.IsOpen();
    mNoCreatePanle->SetActive(!mayCreate);
    if (mayCreate) Windowing::ShowForm<CreateOrEditorGuildItem>()->InitGuildItem(false);
}
