/*
 * Chooses between the own guild page and the join windows each time the tab is shown, by whether
 * the player has a clan. UpdateGuildUIForm closes both and opens the right one; OnShown calls it
 * unless a guild window still waits on the stack or another window lies on top. In that last case
 * a flag is set and OnTick does the switch later. OnHidden undoes the handler, the flag and the
 * windows.
 */
#include "screens/social/guild/pages/guild_manager.h"

#include "player/xrole.h"
#include "screens/social/guild/joining/join_or_create_guild_top_ui_form.h"
#include "screens/social/guild/joining/join_or_create_guild_ui_form.h"
#include "screens/social/guild/pages/guild_main_ui_form.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(GuildManager);

namespace {

// Being loaded is not enough: the form must also be on the stack.
bool IsStacked(std::string_view formName) {
    const Ref<Windowing::UIManager> windows = Windowing::UIManager::GetInstance();
    const Ref<Windowing::BaseUIForm> form = windows->FindLoadedForm(formName);
    return form && windows->IsOnStack(*form);
}

}  // namespace

// The tab's page also comes back when a full-screen hero window closes. The guild window that waits on the stack must
// then keep its place under the windows that were opened over it.
void GuildManager::OnShown() {
    UINotificationCenter::Instance().AddEventHandler(NotificationMsg::CreateGuildSuccess, this,
                                                     [] { UpdateGuildUIForm(); });
    const bool isEditorWaiting = IsStacked("CreateOrEditorGuildItem");
    if (XRole::instance()->HasClan()) {
        if (isEditorWaiting || IsStacked("GuildMainUIForm") || IsStacked("GuildUIForm")) return;
        // With one window still open over the tab the count is 1, so only the join windows go now
        // and the guild page is left to OnTick.
        mIsGuildPageDue = Windowing::UIManager::GetInstance()->ShowCurrentStackUIFormsCount() > 0;
        if (mIsGuildPageDue) return CloseJoinWindows();
    } else if (isEditorWaiting) {
        using Header = JoinOrCreateGuildTopUIForm;
        return Windowing::ShowForm<Header>()->SetBtnState(Header::KCreateTab, true);
    }
    UpdateGuildUIForm();
}

void GuildManager::OnHidden() {
    mIsGuildPageDue = false;
    UINotificationCenter::Instance().RemoveEventHandlers(this);
    CloseJoinAndCreateUIForm();
}

void GuildManager::OnTick() {
    if (!mIsGuildPageDue || Windowing::UIManager::GetInstance()->ShowCurrentStackUIFormsCount() > 0) return;
    // Cleared before the update, so that the page is opened once and not on each later tick.
    mIsGuildPageDue = false;
    UpdateGuildUIForm();
}

void GuildManager::UpdateGuildUIForm() {
    CloseJoinAndCreateUIForm();
    if (XRole::instance()->HasClan()) {
        GuildMainUIForm::ShowMe();
    } else {
        OpenJoinWindows();
    }
}

void GuildManager::CloseJoinAndCreateUIForm() {
    Windowing::CloseForm<GuildMainUIForm>();
    CloseJoinWindows();
}

void GuildManager::OpenJoinWindows() {
    Windowing::ShowForm<JoinOrCreateGuildTopUIForm>();
    Windowing::ShowForm<JoinOrCreateGuildUIForm>();
}

void GuildManager::CloseJoinWindows() {
    Windowing::CloseForm<JoinOrCreateGuildUIForm>();
    Windowing::CloseForm<JoinOrCreateGuildTopUIForm>();
}

// The loop ends when the page is inactive or off the stack, and only then do the join windows
// open, so that no close request can hit them.
void GuildManager::ReplaceByJoinWindows(Windowing::BaseUIForm& page) {
    // Each request closes the top of the stack, whichever form that is.
    const Ref<Windowing::UIManager> windows = Windowing::UIManager::GetInstance();
    while (page.GetNode().IsActive() && windows->IsOnStack(page)) page.CloseUIForm();
    OpenJoinWindows();
}
