/*
 * Checks the tables from their wire format up to the text on screen. The first tests fix the
 * schema, the field numbers and the reading of raw bytes on a bare TableSet. The others go through
 * CfgMgr, where a download replaces a table and is cached in a file, and Restart shows what
 * survives. A table comes from the cache if that can be read, and otherwise from the built-in
 * data.
 */
#include "data/data_fixture.h"
#include "framework/text/translator.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(TableFiles, TheSchemaKeepsItsOrderAndItsColumns) {
    // One count for each entry of KNames, in the same order. The loop runs over KNames, so a new
    // table needs its count here as well.
    const int columnCounts[] = {37, 27, 31, 11, 10, 5, 4, 3, 3, 65, 5, 3, 6, 5, 6, 28, 48, 5, 4};
    for (size_t i = 0; i < TableSet::KNames.size(); ++i) {
        // The new table dies at the end of this statement, but its descriptor belongs to the
        // generated schema and stays valid.
        const auto* type = TableSet::NewTable(TableSet::KNames[i])->GetDescriptor();
        // Only the start must match, as a message may have a longer name than its table: "version"
        // is stored as version_table.
        EXPECT_THAT(type->name(), testing::StartsWith(std::string(TableSet::KNames[i])));
        EXPECT_EQ(type->nested_type(0)->field_count(), columnCounts[i]) << type->name();
    }
}

TEST(TableFiles, AreBareMessagesWithFixedTags) {
    // 0A opens field 1 with 14 bytes, and 10 07 is the version in field 2. The literal is split
    // before e and c, which would otherwise be read as further digits of the hex escape.
    EXPECT_EQ(FromText<Config::string_resource>(R"(records {Id: 1 Key: "K" ZhCn: "z" En: "e" Comment: "c"} version: 7)")
                  .SerializeAsString(),
              "\x0A\x0E\x08\x01\x12\x01K\x1A\x01z\x22\x01"
              "e\x2A\x01"
              "c\x10\x07");
    // The tags 9D 01, A0 01 and 8A 04 are fields 19, 20 and 65: a float, a number and a packed
    // list. The suffix s keeps the zero bytes, at the first of which a plain literal would end.
    EXPECT_EQ(FromText<Config::item::Record>("item_value: 1 atk_base100: 5 material_nums: [1, 2]").SerializeAsString(),
              "\x9D\x01\x00\x00\x80\x3F\xA0\x01\x05\x8A\x04\x02\x01\x02"s);
    EXPECT_EQ(FromText<Config::shop::Record>(R"(notify_text: "x")").SerializeAsString(), "\xEA\x01\x01x");

    // A record of defaults still counts.
    EXPECT_EQ(FromText<Config::nations>("records {}").SerializeAsString(), "\x0A\x00"s);
    TableSet tables;
    ASSERT_TRUE(tables.EnterBytes("nations", "\x0A\x00"s));
    EXPECT_EQ(tables.Get<Config::nations>()->records_size(), 1);
    EXPECT_NE(tables.TryFind<Config::nations>(0), nullptr);
}

TEST(TableFiles, ReadUnpackedListsAndDropUnknownFields) {
    TableSet tables;
    // The record gives field 4 twice, as 5 and 6, and also holds field 15; field 3 follows outside
    // it. Written back, the list is packed as 22 02 05 06 and the two unknown fields are gone,
    // which shortens the record from 8 bytes to 6.
    ASSERT_TRUE(tables.EnterBytes("loots", "\x0A\x08\x08\x01\x20\x05\x20\x06\x78\x01\x18\x09"));
    EXPECT_EQ(tables.Bytes("loots"), "\x0A\x06\x08\x01\x22\x02\x05\x06");
    EXPECT_THROW(tables.Version("item"), TableError);
    EXPECT_THROW(tables.Version("../loots"), TableError);
}

class TableStore : public DataTest {
protected:
    // The id must exist, as the row is dereferenced unchecked.
    static std::string NationName(int32_t id) { return CfgMgr::GetRecordById<Config::nations>(id)->lang_en(); }
};

TEST_F(TableStore, LooksRowsUpByKey) {
    EXPECT_EQ(CfgMgr::GetRecordByCampaignId(79)->campaign_type(), 100);
    // Of two rows with the same key the later one counts.
    Download<Config::nations>(R"(records {id: 4 lang_en: "early"} records {id: 4 lang_en: "late"})");
    EXPECT_EQ(NationName(4), "late");
    EXPECT_EQ(CfgMgr::GetRecordById<Config::nations>(5), nullptr);
    EXPECT_THAT(mErrors.Take(), ElementsAre("not find 5"));
}

TEST_F(TableStore, AHeldRowOutlivesItsTable) {
    Download<Config::nations>(R"(records {id: 1 lang_en: "old"})");
    // The held row must keep itself alive, since first a download and then a restart take its
    // table away.
    const auto held = CfgMgr::GetRecordById<Config::nations>(1);
    Download<Config::nations>(R"(records {id: 1 lang_en: "new"})");
    EXPECT_EQ(NationName(1), "new");
    Restart();
    EXPECT_EQ(held->lang_en(), "old");
}

TEST_F(TableStore, ADownloadIsCachedForTheNextStart) {
    const std::string builtIn = NationName(1);
    const std::string bytes =
        FromText<Config::nations>(R"(records {id: 1 lang_en: "new"} version: 90)").SerializeAsString();
    const std::filesystem::path file = mFolder.Path() / "cfgdata0_1_86/nations";
    ASSERT_TRUE(CfgMgr::SaveTable("nations", bytes));
    // 7F announces 127 bytes and only 10 follow. The refusal must come before anything is
    // replaced, so both the table in memory and the file keep the good download.
    EXPECT_FALSE(CfgMgr::SaveTable("nations", "\x0A\x7F cut short"));
    EXPECT_EQ(NationName(1), "new");
    EXPECT_EQ(Engine::ReadFile(file), bytes);

    Restart();
    EXPECT_EQ(NationName(1), "new");
    EXPECT_EQ(CfgMgr::GetTableVersion("nations"), 90);

    // An empty file is a valid message without fields: a table with no rows and version 0, not
    // damage. Only a missing file brings the built-in rows back.
    std::filesystem::resize_file(file, 0);
    CfgMgr::ReloadTable("nations");
    EXPECT_EQ(CfgMgr::GetTable<Config::nations>()->records_size(), 0);
    EXPECT_EQ(CfgMgr::GetTableVersion("nations"), 0);

    std::filesystem::remove(file);
    CfgMgr::ReloadTable("nations");
    EXPECT_EQ(NationName(1), builtIn);
}

TEST_F(TableStore, ADamagedCacheGivesWayAndIsAskedForAgain) {
    const int64_t builtInVersion = CfgMgr::GetTableVersion("version");
    const std::string builtIn = NationName(1);
    for (const bool atStart : {true, false}) {
        Download<Config::nations>(R"(records {id: 1 lang_en: "new"} version: 90)");
        Download<Config::pve_energy>("version: 90");
        Download<Config::version_table>("version: 90");
        // Five bytes end inside the first record, whose length promises more.
        std::filesystem::resize_file(CfgMgr::path() / "nations", 5);
        if (!atStart) CfgMgr::ReloadTable("nations");

        // The second round shows that a start without a login in between loses nothing either.
        for (int round = 0; round < 2; ++round) {
            if (atStart || round > 0) Restart();
            EXPECT_EQ(NationName(1), builtIn);
            // The version table falls back together with the damaged one, while the intact
            // pve_energy keeps its download. Otherwise version 90 would still claim that nations
            // is up to date.
            EXPECT_EQ(CfgMgr::GetTableVersion("version"), builtInVersion);
            EXPECT_EQ(CfgMgr::GetTableVersion("pve_energy"), 90);
        }
        // A single error for both rounds: the second start finds nothing damaged any more.
        EXPECT_THAT(mErrors.Take(), ElementsAre(HasSubstr("nations is damaged")));
    }
}

TEST_F(TableStore, FeedsTheTranslator) {
    EXPECT_EQ(LM::Get("HERO_KILN"), "Kiln");
    Download<Config::string_resource>(R"(records {Id: 1 Key: "HERO_KILN" En: "Oven"})");
    Obrim::Translator::Instance().ReloadLanguage();
    EXPECT_EQ(LM::Get("HERO_KILN"), "Oven");
}

TEST_F(TableStore, ANameThatIsNoTableNeverBecomesAPath) {
    EXPECT_THROW(CfgMgr::SaveTable("../escape", ""), TableError);
    EXPECT_THROW(CfgMgr::ReloadTable("../escape"), TableError);
    // The cache lies one folder below mFolder, so this is where the name would have led.
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path() / "escape"));
}

}  // namespace
