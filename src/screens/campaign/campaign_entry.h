#pragma once

#include "data/tables/rows.h"
#include "engine/engine.h"

// What the entries of the PLAY page have in common, those of the story and those of the activities: a picture, a medal
// and a name, which turn grey while the campaign cannot be entered.
class CampaignEntry : public Component {
public:
    // Whether the player's rank is too low for the campaign.
    static bool IsLocked(const Config::campaign::Record& campaign);
    // The toast that names the rank that it takes.
    static void TellUnlockRank(const Config::campaign::Record& campaign);

    // An override calls this.
    void ListFields(Fields& fields) override;

protected:
    // The name, the medal, and the look of the lock state.
    void Paint(const Config::campaign::Record& campaign);
    void SetGrey(bool isGrey);

    Ref<Image> mBg;

private:
    Ref<Image> mSmallBg, mArrow, mIcon;
    Ref<Text> mName;
    Ref<Node> mLock;
};
