/*
 * Looks up players and display texts for a request, and collects its outgoing pushes.
 */
#include "server/world/context.h"

#include "messages/wire.h"
#include "server/world/refusal.h"

namespace Server {

Saved::Player& Context::OtherPlayer(int64_t id) const {
    Require(id != mActorId, TRefusal::EBadRequest);
    return Found(mRecords.FindPlayer(id), TRefusal::ENoSuchPlayer);
}

// The message is packed at once, so a later change to it does not reach the queued push.
void Context::PushTo(int64_t playerId, const google::protobuf::Message& message) {
    if (mOnline.contains(playerId)) mPushes.push_back({playerId, Messages::PackPayload(message)});
}

std::string TextIn(const TableSet& tables, std::string_view language, std::string_view key) {
    const auto strings = tables.Get<Config::string_resource>();
    for (const auto& row : strings->records()) {
        if (row.key() == key) return language == "ZhCn" ? row.zhcn() : row.en();
    }
    // An unknown key is returned as the text itself.
    return std::string(key);
}

}  // namespace Server
