#pragma once

#include <cstdint>
#include <utility>

#include "messages/msg.pb.h"

// What a notification carries; the base class is the empty argument. Each class names the ids that it is posted with.
struct EventArgs {
    virtual ~EventArgs() = default;
};

// Energy
struct EventChangeEnergy : EventArgs {
    explicit EventChangeEnergy(int type = 0) : itemType(type) {}
    int itemType;
};

// BattleActivity (the campaign id) and EventChestChangeNotify (0)
struct EventOneInt : EventArgs {
    explicit EventOneInt(int value = 0) : one(value) {}
    int one;
};

struct EventTwoInt : EventArgs {
    int one = 0;
    int two = 0;
};

struct EventThreeInt : EventArgs {
    int one = 0;
    int two = 0;
    int three = 0;
};

// NextCustomsHideMask
struct RefreshCustomHideMask : EventArgs {
    explicit RefreshCustomHideMask(int line = 0) : index(line) {}
    int index;
};

struct RefreshInBox : EventArgs {
    int refreshType = 0;
};

// OTHERROLEINFO
struct OtherRoleInfo : EventArgs {
    explicit OtherRoleInfo(Msg::RoleInfo record = {}) : roleInfo(std::move(record)) {}
    Msg::RoleInfo roleInfo;
};

// SelectCountry
struct SelectCountry : EventArgs {
    explicit SelectCountry(int nationId = 0) : selectCountryID(nationId) {}
    int selectCountryID;
};

// ---- Friends

// NewFriend
struct NewFriend : EventArgs {
    explicit NewFriend(Msg::RoleBriefInfo card = {}) : newFriend(std::move(card)) {}
    Msg::RoleBriefInfo newFriend;
};

// DelFriend
struct DelFriend : EventArgs {
    explicit DelFriend(int64_t playerId = 0) : id(playerId) {}
    int64_t id;
};

// REQFRIENDEVENT
struct ReqFriendEvent : EventArgs {
    explicit ReqFriendEvent(Msg::RequestEvent request = {}) : requestEvent(std::move(request)) {}
    Msg::RequestEvent requestEvent;
};

struct ChatToFriend : EventArgs {
    Msg::RoleBriefInfo roleBriefInfo;
};

// ---- Guilds

// SelectGuildTag
struct SelectGuildTag : EventArgs {
    explicit SelectGuildTag(int tagId = 0) : mGuildTagSpritesID(tagId) {}
    int mGuildTagSpritesID;
};

// NewGuildEvent
struct NewGuildEvent : EventArgs {
    explicit NewGuildEvent(Msg::ClanEvent event = {}, bool droppedOldest = false)
        : newEvent(std::move(event)), isMore(droppedOldest) {}
    Msg::ClanEvent newEvent;
    // The list of events was full, and dropped its oldest to take this one.
    bool isMore;
};

// GuildApplyEventOpt
struct GuildApplyEventOpt : EventArgs {
    explicit GuildApplyEventOpt(int64_t applicantId = 0) : playID(applicantId) {}
    int64_t playID;
};

// ClanOnJoinedNotifyToClan
struct GuildApplyOtherJoin : EventArgs {
    explicit GuildApplyOtherJoin(Msg::RoleBriefInfo card = {}) : roleBriefInfo(std::move(card)) {}
    Msg::RoleBriefInfo roleBriefInfo;
};

// ClanOnLeavedNotifyToClan
struct GuildOtherLeave : EventArgs {
    explicit GuildOtherLeave(int64_t playerId = 0) : destID(playerId) {}
    int64_t destID;
};

// GuildChat
struct GuildChat : EventArgs {
    Msg::ChatData chatData;
};
