/*
 * Reads player and clan records on demand, keeps them in maps and writes them back within one
 * transaction or savepoint. Searches by name, device or text ask SQL for an id, then go through
 * FindPlayer or FindClan to Load, which parses a row once and hands out a pointer into the map.
 * Commit updates the rows whose records differ from the bytes they were read from, then ends the
 * transaction. The destructor undoes whatever was not committed.
 */
#include "server/store/records.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include "messages/message.h"
#include "server/settings.h"

namespace Server {
namespace {

constexpr int64_t KFirstPlayerId = 1001;

// A device id is a password, so the database never sees it.
std::string HashOf(std::string_view deviceId) {
    // The digest is raw bytes, not text, so callers wrap it in a Blob.
    std::string hash(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(deviceId.data()), deviceId.size(),
           reinterpret_cast<unsigned char*>(hash.data()));
    return hash;
}

// 0, which is nobody's id, when there is no row.
int64_t FirstId(Statement query) {
    return query.Next() ? query.Number(0) : 0;
}

std::vector<int64_t> AllIds(Statement query) {
    std::vector<int64_t> ids;
    while (query.Next()) ids.push_back(query.Number(0));
    return ids;
}

}  // namespace

Records::Records(Database& database) : mDatabase(database), mIsOwnTransaction(!database.IsInTransaction()) {
    // SQLite does not nest BEGIN, hence the savepoint inside an open transaction. IMMEDIATE takes
    // the write lock now, so another writer is waited for here and not between a read and a later
    // write.
    mDatabase.Run(mIsOwnTransaction ? "BEGIN IMMEDIATE" : "SAVEPOINT records");
}

Records::~Records() {
    if (mIsOwnTransaction) {
        // After a successful COMMIT no transaction is open and this does nothing; after a failed
        // one it ends what is left.
        mDatabase.RollBack();
    } else if (!mIsCommitted) {
        // The outer transaction stays open after RELEASE, so here only the flag tells that the
        // savepoint is gone.
        mDatabase.RollBackTo("records");
    }
}

void Records::Commit() {
    for (const auto& [id, held] : mPlayers) {
        const std::string bytes = held.mRecord.SerializeAsString();
        // A record that was just added has empty stored bytes but already carries its id, so it
        // counts as changed and is written.
        if (bytes == held.mStoredBytes) continue;
        const Msg::RoleInfo& info = held.mRecord.info();
        // The name column is unique without regard to ASCII case, so a name that another row holds
        // makes this throw, and the destructor then undoes the whole set.
        mDatabase.Run("UPDATE players SET name = ?, level = ?, record = ? WHERE id = ?", info.name(), info.level(),
                      Blob{bytes}, id);
    }
    for (const auto& [id, held] : mClans) {
        const std::string bytes = held.mRecord.SerializeAsString();
        if (bytes == held.mStoredBytes) continue;
        const Msg::ClanProfile& profile = held.mRecord.profile();
        mDatabase.Run("UPDATE clans SET name = ?, nation = ?, record = ? WHERE id = ?", profile.name(),
                      profile.nation(), Blob{bytes}, id);
    }
    mDatabase.Run(mIsOwnTransaction ? "COMMIT" : "RELEASE records");
    // Set last, so that a throw above still leaves the savepoint to be rolled back.
    mIsCommitted = true;
}

template <class Record>
Record* Records::Load(std::map<int64_t, Held<Record>>& held, const char* sql, int64_t id) {
    // The held record wins over the row, since it may carry changes that are not written yet. All
    // callers thus share one copy.
    if (const auto found = held.find(id); found != held.end()) return &found->second.mRecord;
    Statement query = mDatabase.Query(sql, id);
    if (!query.Next()) return nullptr;

    Held<Record> loaded{.mStoredBytes = query.Bytes(0)};
    if (!Messages::Parse(loaded.mStoredBytes, loaded.mRecord)) {
        throw ServerError(fmt::format("the record of {} {} is damaged", Record::descriptor()->name(), id));
    }
    // A map does not move its entries, so this pointer stays good while other records are loaded.
    return &held.emplace(id, std::move(loaded)).first->second.mRecord;
}

Saved::Player* Records::FindPlayer(int64_t id) {
    return Load(mPlayers, "SELECT record FROM players WHERE id = ?", id);
}

Saved::Player& Records::Player(int64_t id) {
    Saved::Player* player = FindPlayer(id);
    if (!player) throw ServerError(fmt::format("the database lacks player {}", id));
    return *player;
}

Saved::Player* Records::FindPlayerByName(std::string_view name) {
    // For an unknown name FirstId gives 0, no row has that id, and the result is null.
    return FindPlayer(FirstId(mDatabase.Query("SELECT id FROM players WHERE name = ?", name)));
}

Saved::Player* Records::FindPlayerOfDevice(std::string_view deviceId) {
    return FindPlayer(FirstId(mDatabase.Query("SELECT id FROM players WHERE device_hash = ?", Blob{HashOf(deviceId)})));
}

Saved::Player& Records::AddPlayer(std::optional<std::string_view> deviceId) {
    // In an empty table max(id) is NULL and coalesce gives 1001; when the highest id is 1007 the
    // next is 1008.
    const int64_t id = FirstId(mDatabase.Query("SELECT coalesce(max(id) + 1, ?) FROM players", KFirstPlayerId));
    // The row must exist before Commit, which only updates. It also makes the next AddPlayer in
    // this transaction see the id as taken.
    mDatabase.Run("INSERT INTO players (id) VALUES (?)", id);
    if (deviceId) mDatabase.Run("UPDATE players SET device_hash = ? WHERE id = ?", Blob{HashOf(*deviceId)}, id);
    Saved::Player& player = mPlayers[id].mRecord;
    player.mutable_info()->set_id(id);
    return player;
}

bool Records::HasPlayers() {
    return mDatabase.Query("SELECT id FROM players LIMIT 1").Next();
}

std::vector<int64_t> Records::PlayerIdsNearLevel(int32_t level, int count) {
    // For level 20, a player of level 18 (distance 2) comes before one of level 23 (distance 3);
    // at equal distance the lower id comes first.
    return AllIds(mDatabase.Query("SELECT id FROM players ORDER BY abs(level - ?), id LIMIT ?", level, count));
}

Saved::Clan* Records::FindClan(int64_t id) {
    return Load(mClans, "SELECT record FROM clans WHERE id = ?", id);
}

Saved::Clan* Records::FindClanByName(std::string_view name) {
    return FindClan(FirstId(mDatabase.Query("SELECT id FROM clans WHERE name = ?", name)));
}

Saved::Clan* Records::SearchClan(std::string_view text) {
    // With instr, unlike LIKE, the signs % and _ in the text stand for themselves.
    const char* sql = "SELECT id FROM clans WHERE instr(lower(name), lower(?)) ORDER BY length(name), id LIMIT 1";
    return FindClan(FirstId(mDatabase.Query(sql, text)));
}

Saved::Clan& Records::AddClan() {
    // AUTOINCREMENT never gives out a removed clan's id again, so an old reference cannot point to
    // a newer clan.
    mDatabase.Run("INSERT INTO clans DEFAULT VALUES");
    const int64_t id = FirstId(mDatabase.Query("SELECT last_insert_rowid()"));
    Saved::Clan& clan = mClans[id].mRecord;
    clan.mutable_profile()->set_id(id);
    return clan;
}

void Records::RemoveClan(int64_t id) {
    mDatabase.Run("DELETE FROM clans WHERE id = ?", id);
    // Drops the held record as well, so every pointer or reference to this clan is dead from here
    // on.
    mClans.erase(id);
}

std::vector<int64_t> Records::ClanIds(std::optional<int32_t> nation, int count) {
    if (!nation) return AllIds(mDatabase.Query("SELECT id FROM clans ORDER BY id DESC LIMIT ?", count));
    return AllIds(mDatabase.Query("SELECT id FROM clans WHERE nation = ? ORDER BY id DESC LIMIT ?", *nation, count));
}

}  // namespace Server
