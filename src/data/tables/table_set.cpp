/*
 * Holds parsed tables and finds their rows by key, using protobuf reflection so that one path
 * serves all table types. Files and raw bytes both pass through EnterBytes, which parses them into
 * a fresh message, and Enter, which indexes the rows and puts the table in its slot. Readers reach
 * that slot through EntryAt. A table's position in KNames must equal its message's position in the
 * config proto file, because writing uses the latter and reading the former.
 */
#include "data/tables/table_set.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>

#include "messages/message.h"

namespace {

using google::protobuf::Message;

// Every table message has these two fields, and every record begins with its key.
constexpr int KRecordsField = 1;
constexpr int KVersionField = 2;
constexpr int KKeyField = 1;

TableError NoSuchTable(std::string_view name) {
    return TableError(fmt::format("no static config table:{}", name));
}

size_t IndexOfTable(std::string_view name) {
    const auto found = std::ranges::find(TableSet::KNames, name);
    if (found == TableSet::KNames.end()) throw NoSuchTable(name);
    return found - TableSet::KNames.begin();
}

}  // namespace

TableSet TableSet::LoadFolder(const std::filesystem::path& folder) {
    TableSet tables;
    for (const std::string_view name : KNames) {
        // All tables are required: the first that can't be read or parsed throws, and no partly
        // filled set is returned.
        if (!tables.EnterFile(name, folder / name)) {
            throw TableError(fmt::format("cannot read the table {}", (folder / name).string()));
        }
    }
    return tables;
}

bool TableSet::IsName(std::string_view name) {
    return std::ranges::find(KNames, name) != KNames.end();
}

int32_t TableSet::KeyOf(const Message& record) {
    return record.GetReflection()->GetInt32(record, record.GetDescriptor()->FindFieldByNumber(KKeyField));
}

std::unique_ptr<Message> TableSet::NewTable(std::string_view name) {
    const auto* type = Config::battle::descriptor()->file()->message_type(static_cast<int>(IndexOfTable(name)));
    return std::unique_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

bool TableSet::EnterBytes(std::string_view name, std::string_view bytes) {
    std::unique_ptr<Message> table = NewTable(name);
    // Parsing happens on a separate message, so bad bytes leave the table already entered
    // untouched.
    if (!Messages::Parse(bytes, *table)) return false;
    Enter(std::move(table));
    return true;
}

bool TableSet::EnterFile(std::string_view name, const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return false;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    return stream.read(bytes.data(), static_cast<std::streamsize>(size)) && EnterBytes(name, bytes);
}

void TableSet::Enter(std::shared_ptr<const Message> table) {
    const auto* type = table->GetDescriptor();
    const auto* records = type->FindFieldByNumber(KRecordsField);
    const auto* reflection = table->GetReflection();

    auto entry = std::make_shared<Entry>();
    entry->mVersion = reflection->GetInt64(*table, type->FindFieldByNumber(KVersionField));
    for (int i = 0; i < reflection->FieldSize(*table, records); ++i) {
        const Message& record = reflection->GetRepeatedMessage(*table, records, i);
        // The index points into the table's own records, which is why the entry also owns the
        // table. If a key occurs twice, the later record wins.
        entry->mRowsByKey[KeyOf(record)] = &record;
    }
    // Moved only now, as the loop above still reads through this pointer.
    entry->mTable = std::move(table);
    // Swaps in a finished entry. Rows handed out earlier keep the old table alive.
    mEntries.at(type->index()) = std::move(entry);
}

int64_t TableSet::Version(std::string_view name) const {
    return EntryAt(IndexOfTable(name)).mVersion;
}

std::string TableSet::Bytes(std::string_view name) const {
    return EntryAt(IndexOfTable(name)).mTable->SerializeAsString();
}

const TableSet::Entry& TableSet::EntryAt(size_t index) const {
    // A known name whose table was never entered gives the same error as an unknown name.
    if (!mEntries.at(index)) throw NoSuchTable(KNames[index]);
    return *mEntries[index];
}

std::shared_ptr<const Message> TableSet::RowAt(size_t index, int32_t id) const {
    const Entry& entry = EntryAt(index);
    const auto found = entry.mRowsByKey.find(id);
    if (found == entry.mRowsByKey.end()) return nullptr;
    // Shares ownership of the whole table while pointing at one record, so the row needs no copy.
    return {entry.mTable, found->second};
}

void TableSet::LogMiss(int32_t id) {
    spdlog::error("not find {}", id);
}
