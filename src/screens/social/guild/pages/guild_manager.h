#pragma once

#include "ui/windows/base_ui_form.h"

// Stands on the page of the GUILD tab, and opens what the tab shows: the own guild page, or the two windows for joining
// or creating a guild.
class GuildManager final : public Component {
public:
    static void UpdateGuildUIForm();
    static void CloseJoinAndCreateUIForm();

    static void OpenJoinWindows();
    static void CloseJoinWindows();
    // The player has lost the guild that this page shows: the join windows replace it and the pop-ups above it.
    static void ReplaceByJoinWindows(Windowing::BaseUIForm& page);

private:
    void OnShown() override;
    void OnHidden() override;
    void OnTick() override;

    // The player has joined a guild while a window lay over the tab; the guild page waits until that one is closed.
    bool mIsGuildPageDue = false;
};
