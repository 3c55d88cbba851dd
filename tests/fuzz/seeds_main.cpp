// Writes the first inputs of each fuzzer into FOLDER/<its name>/: what the real client and server say to each other,
// stretches of the built-in tables, and their texts.

#include <fstream>

#include "framework/util/xtools.h"
#include "fuzz/bare_client.h"
#include "fuzz/fuzzing.h"
#include "support/server/fault_proxy.h"
#include "support/server/veteran.h"

namespace {

// Numbers its files from 1 in every object, so a second object or a copy for the same folder would
// write over the first one's files.
class SeedFolder {
public:
    explicit SeedFolder(std::filesystem::path folder) : mFolder(std::move(folder)) {
        std::filesystem::create_directories(mFolder);
    }

    void Add(std::string_view bytes) {
        std::ofstream(mFolder / ("seed-" + std::to_string(++mCount)), std::ios::binary) << bytes;
    }

private:
    std::filesystem::path mFolder;
    int mCount = 0;
};

// Each message alone, and all of them in their order.
void AddConversation(const std::vector<std::string>& payloads, SeedFolder folder) {
    std::string stream;
    for (const std::string& payload : payloads) {
        folder.Add(Messages::PackFrame(payload));
        stream += Messages::PackFrame(payload);
    }
    folder.Add(stream);
}

// Plays a real session through a proxy and notes both sides of it. The server's payloads become
// seeds for the client's fuzzer, and the client's become seeds for the server's.
void WriteMessages(const std::filesystem::path& folder) {
    Server::LocalServer server({.mSeed = 1});
    Support::FaultProxy proxy(server.Port());
    std::vector<std::string> answers;
    // The payload is copied and not changed, so the session runs as it would without the proxy.
    proxy.Tamper([&answers](std::string& payload) { answers.push_back(payload); });

    Fuzzing::BareClient client(proxy.Port());
    // Installed under this device's own ID before the login, so that the client comes in as the
    // veteran.
    server.InstallPlayer(Obrim::XTools::GetUDID().value(), Support::VeteranRecord());
    client.LogIn([&] { proxy.Settle(server); });
    // Forgets the login requests, since the server's fuzzer logs in by itself. The login answers
    // stay in the other list.
    proxy.Seen().Clear();
    for (const Fuzzing::BareClient::Request& request : Fuzzing::BareClient::Requests()) {
        request.send();
        // One request is served and its answer taken in before the next is sent, because later
        // requests read the state that earlier answers left.
        proxy.Settle(server);
        client.Frame();
    }

    std::vector<std::string> requests = proxy.Seen().Payloads();
    // The proxy has seen both directions, so whatever equals an answer is taken out and the
    // requests remain.
    for (const std::string& answer : answers) std::erase(requests, answer);
    AddConversation(answers, SeedFolder(folder / "client"));
    AddConversation(requests, SeedFolder(folder / "server"));
}

void WriteTables(SeedFolder folder) {
    constexpr int KRowsPerSeed = 4;
    constexpr int KSeedsPerTable = 20;
    for (size_t number = 0; number < TableSet::KNames.size(); ++number) {
        const auto whole = TableSet::NewTable(TableSet::KNames[number]);
        if (!whole->ParseFromString(Support::BuiltInTables().Bytes(TableSet::KNames[number])))
            Fuzzing::Fail("no table");
        // The type of the table is known only at run time, so its rows are reached by reflection.
        const google::protobuf::Reflection& reflection = *whole->GetReflection();
        const auto* rows = whole->GetDescriptor()->FindFieldByName("records");
        const int count = reflection.FieldSize(*whole, rows);

        // Spreads the stretches over the table. With 1000 rows the step is 50, which gives 20
        // seeds of four rows; with 30 rows it is 4, which gives eight seeds, the last with two
        // rows. An empty table gives none.
        for (int first = 0; first < count; first += std::max(KRowsPerSeed, count / KSeedsPerTable)) {
            const auto stretch = TableSet::NewTable(TableSet::KNames[number]);
            for (int row = first; row < std::min(first + KRowsPerSeed, count); ++row) {
                reflection.AddMessage(stretch.get(), rows)->CopyFrom(reflection.GetRepeatedMessage(*whole, rows, row));
            }
            // The leading byte is the table's index, which the tables fuzzer reads back to choose
            // the table.
            folder.Add(static_cast<char>(number) + stretch->SerializeAsString());
        }
    }
}

void WriteTexts(SeedFolder folder) {
    for (const auto& row : Support::BuiltInTables().Rows<Config::string_resource>()) {
        // Keeps the texts with markup, placeholders or line breaks, and joins both languages of a
        // row in one seed.
        if (row->en().find_first_of("<{\n") != std::string::npos) folder.Add(row->en() + row->zhcn());
    }
    // The tags that the tables have no use for.
    folder.Add("<b>50</b> <quad name=SpriteAtlas/Main/gem size=40 width=1 /> in the <a href=shop>shop</a>");
    folder.Add("<size=60>#{HERO_KILN}<space=30></size><color=red>#{}</color> {0}{{");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) Fuzzing::Fail("usage: quellstar-fuzz-seeds FOLDER");
    const std::filesystem::path folder = argv[1];
    // Has to exist before the calls below, which run the game's code and need its private folder.
    const Fuzzing::Sandbox sandbox;
    WriteMessages(folder);
    WriteTables(SeedFolder(folder / "tables"));
    WriteTexts(SeedFolder(folder / "text"));
}
