#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "messages/message.h"
#include "messages/msg.pb.h"

// What screens keep across frames. A row of a player record shares ownership of that whole record: it shows changes
// made in place, and stays readable after its removal and after a relogin. A list is a copy; its rows are the live
// ones.
using RoleInfoPtr = std::shared_ptr<Msg::RoleInfo>;
using ItemPtr = std::shared_ptr<Msg::Item>;
using FormationPtr = std::shared_ptr<Msg::Formation>;
using EnergyPtr = std::shared_ptr<Msg::Energy>;
using ChestItemPtr = std::shared_ptr<Msg::ChestItem>;
using ActivityPtr = std::shared_ptr<Msg::BattleActivity>;
using ClanPtr = std::shared_ptr<Msg::Clan>;
using ClanProfilePtr = std::shared_ptr<Msg::ClanProfile>;
using ClanEventPtr = std::shared_ptr<Msg::ClanEvent>;
using BriefInfoPtr = std::shared_ptr<Msg::RoleBriefInfo>;
using RequestEventPtr = std::shared_ptr<Msg::RequestEvent>;
using MailPtr = std::shared_ptr<Msg::MailItem>;

using ItemList = std::vector<ItemPtr>;
using BriefInfoList = std::vector<BriefInfoPtr>;

template <class Row>
using RepeatedRows = google::protobuf::RepeatedPtrField<Row>;

// A copy that can be kept, such as of a part of an answer: `CopyOf(answer.roleinfo())`.
template <class Message>
std::shared_ptr<Message> CopyOf(const Message& message) {
    return std::make_shared<Message>(message);
}

template <class Row>
std::vector<std::shared_ptr<Row>> CopiesOf(const RepeatedRows<Row>& rows) {
    std::vector<std::shared_ptr<Row>> copies;
    for (const Row& row : rows) copies.push_back(CopyOf(row));
    return copies;
}

// A handle on a part of a held message: `PartOf(record, record->extend_info().formations(0))`. Parts are found through
// the const accessors because the mutable ones create what is absent; the part must be present.
template <class Owner, class Part>
std::shared_ptr<Part> PartOf(const std::shared_ptr<Owner>& owner, const Part& part) {
    return {owner, const_cast<Part*>(&part)};
}

// Handles on the rows of a list inside a held message: `RowsOf(clan, clan->members().briefinfos())`.
template <class Owner, class Row>
std::vector<std::shared_ptr<Row>> RowsOf(const std::shared_ptr<Owner>& owner, const RepeatedRows<Row>& rows) {
    std::vector<std::shared_ptr<Row>> handles;
    handles.reserve(rows.size());
    for (const Row& row : rows) handles.push_back(PartOf(owner, row));
    return handles;
}

// The position of the first row whose field has this value, or -1: `IndexOf(rows, &Msg::Item::id, id)`.
template <class Row, class Field, class Value>
int IndexOf(const RepeatedRows<Row>& rows, Field field, const Value& value) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return (row.*field)() == value; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

// The first of the rows that equals this one in every field.
template <class Row>
auto FindEqual(const std::vector<std::shared_ptr<Row>>& rows, const Row& wanted) {
    return std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return Messages::Equals(*row, wanted); });
}

// A player may be listed twice; the later card is the newer one.
inline BriefInfoPtr FindLastCard(const BriefInfoList& cards, int64_t id) {
    const auto found = std::find_if(cards.rbegin(), cards.rend(), [id](const auto& card) { return card->id() == id; });
    return found == cards.rend() ? nullptr : *found;
}

// A player record and the parts that were taken out of it. Somebody may still hold such a part, so it is retired
// instead of freed, and goes with the record. A copy of this object is another handle on the same record.
class PlayerRecord {
public:
    explicit PlayerRecord(RoleInfoPtr info) : mStore(std::make_shared<Store>(Store{.mInfo = std::move(info)})) {}

    Msg::RoleInfo* operator->() const { return mStore->mInfo.get(); }
    RoleInfoPtr Info() const { return Hold(*mStore->mInfo); }

    template <class Part>
    std::shared_ptr<Part> Hold(const Part& part) const {
        return PartOf(mStore, part);
    }

    // The first row whose field has this value, or none.
    template <class Row, class Field, class Value>
    std::shared_ptr<Row> Find(const RepeatedRows<Row>& rows, Field field, const Value& value) const {
        const int index = IndexOf(rows, field, value);
        return index < 0 ? nullptr : Hold(rows.Get(index));
    }

    // Takes over what a `release_...()` accessor gave.
    void Retire(google::protobuf::Message* part) const {
        if (part) mStore->mRetired.emplace_back(part);
    }

    template <class Row>
    void RetireRow(RepeatedRows<Row>& rows, int index) const {
        Row* row = nullptr;
        rows.ExtractSubrange(index, 1, &row);
        Retire(row);
    }

private:
    struct Store {
        RoleInfoPtr mInfo;
        std::vector<std::unique_ptr<google::protobuf::Message>> mRetired;
    };

    std::shared_ptr<Store> mStore;
};
