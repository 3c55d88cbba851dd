#pragma once

#include "player/record.h"
#include "screens/common/section_ruler.h"

// The sections of the supporter chooser: friends, guild members and adventurers, each after a header line.
class PrefabNameRulerOfSupport final : public SectionRuler {
public:
    static constexpr int ScrollSeperator1230 = 0;
    static constexpr int KFriendItem0 = 1;
    static constexpr int ScrollSeperator1231 = 2;
    static constexpr int KClanMemberItem = 3;
    static constexpr int ScrollSeperator1232 = 4;
    static constexpr int KSystemSupportItem = 5;

    PrefabNameRulerOfSupport();

    // Those whom a section of cards lists, unsorted.
    static BriefInfoList PlayersOf(int section);

    // A count of 0 takes a header line away, until the next recount.
    void SetSupportFriendDesCount(int count) { SetHeaderLines(ScrollSeperator1230, count); }
    void SetSupportClanDesCount(int count) { SetHeaderLines(ScrollSeperator1231, count); }
    void SetSupportSystemDesCount(int count) { SetHeaderLines(ScrollSeperator1232, count); }

private:
    std::vector<int> CountLines() override;
    void SetHeaderLines(int section, int count);
};
