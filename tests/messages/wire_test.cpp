/*
 * Pins the wire format byte by byte and checks the code that writes and reads it. A payload is a
 * two-byte type id, low byte first, followed by the protobuf body; a frame puts a four-byte
 * length, low byte first, before a payload. The main table states each message as text fields and
 * as hex and runs both ways: the fields are packed and compared with the hex, and the hex is
 * parsed and compared with the fields. The later tests take type ids, broken input, equality, the
 * cutting of frames and the text names of enum values.
 */
#include "messages/wire.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "messages/enum_names.h"
#include "messages/message.h"

namespace Messages {
namespace {

// Numbers are read into an int because extraction into a char would take a single character.
// Spaces must part the bytes: "00 01" gives two of them, "0001" just one. The loop ends when no
// further number can be read.
std::string FromHex(const std::string& hex) {
    std::istringstream numbers(hex);
    std::string bytes;
    for (int byte = 0; numbers >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

// The copy to unsigned char keeps bytes from 80 up positive; as a signed char, e8 would be
// formatted as the negative number -18.
std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), " "));
}

// A message type held as data, so that examples of different types fit in one array. The
// prototype's New() makes an empty message of its own type.
struct PayloadExample {
    const google::protobuf::Message& mPrototype;
    const char* mFields;
    const char* mHex;
};

template <class Message>
PayloadExample Example(const char* fields, const char* hex) {
    // The reference stays valid because a default instance lives as long as the program.
    return {Message::default_instance(), fields, hex};
}

// The example's fields as a message of its type; a typo in the fields fails the test.
std::unique_ptr<google::protobuf::Message> Parsed(const PayloadExample& example) {
    std::unique_ptr<google::protobuf::Message> message(example.mPrototype.New());
    // ASSERT_TRUE would not compile in a function that returns a value, so after a failure the
    // message still goes back to the caller, perhaps half filled.
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(example.mFields, message.get()));
    return message;
}

void ExpectBytesReadAs(const PayloadExample& example, const google::protobuf::Message& expected) {
    const std::unique_ptr<google::protobuf::Message> read(example.mPrototype.New());
    // A failed ASSERT leaves just this function; the caller's loop goes on with its next example.
    ASSERT_TRUE(ParsePayload(FromHex(example.mHex), *read));
    EXPECT_TRUE(Equals(*read, expected));
}

// Both ends share the schema, so only fixed bytes catch a shifted id or field number.
TEST(Wire, PayloadsHaveTheirFixedBytes) {
    using namespace Msg;
    // How to read a row: "00 00 08 e8 07" is id 0, then tag 08, which is field 1 times 8 plus wire
    // type 0 (varint), then 1000 as 104 + 7 * 128, where the top bit of e8 says that more follows.
    // From field 16 on a tag takes two bytes: 80 01 is 128, field 16. The zero value of a plain
    // field is not written, so ERO_Open leaves no bytes, while a submessage that is set but empty
    // leaves its tag and a length of 0. A negative number fills ten varint bytes.
    const PayloadExample examples[] = {
        Example<Ping>("sendTime: 1000", "00 00 08 e8 07"),
        Example<Pong>("", "01 00"),
        Example<VersionCheckR>("minor: 1 build: 86 platform: 1", "05 00 10 01 18 56 20 01"),
        Example<VersionCheckR>("minor: 1 build: 86", "05 00 10 01 18 56"),
        Example<OtherLogin>("", "0d 00"),
        Example<RoleInfoR>("versionInfo { minor: 1 build: 86 }", "0e 00 0a 04 10 01 18 56"),
        Example<Item>("id: 300010 static_id: 300010 nums: 25 type: ELoot", "10 00 08 ea a7 12 10 ea a7 12 28 19 30 03"),
        Example<Formation>("hero_ids: [1, 2, 3]", "11 00 12 03 01 02 03"),
        Example<RoleExtendInfo>("shop_buy_nums: [1, 2]", "13 00 22 02 01 02"),
        Example<RoleInfo>("NationIndex: 5 Intro: 'hi' GuideBits: 3 RenameTimes: 1",
                          "18 00 80 01 05 8a 01 02 68 69 b0 01 03 b8 01 01"),
        Example<RoleInfo>("name: 'a' extend_info {}", "18 00 3a 01 61 4a 00"),
        Example<SettingUploadR>("settingData { attackManual: 1 }", "19 00 0a 02 08 01"),
        Example<SettingUploadR>("settingData {}", "19 00 0a 00"),
        Example<ChangeFormationR>("type: EGear infos { gear_ids: [0, 0, 0, 0, 0] }",
                                  "1c 00 08 01 12 07 1a 05 00 00 00 00 00"),
        Example<ChangeFormationR>(
            "infos { hero_ids: [0, 0, 0, 0, 0] } infos { hero_ids: [0, 0, 0, 0, 0] } "
            "infos { hero_ids: [0, 0, 0, 0, 0] } infos { hero_ids: [0, 0, 0, 0, 0] } "
            "infos { hero_ids: [0, 0, 0, 0, 0] } infos { hero_ids: [0, 0, 0, 0, 0] }",
            "1c 00 12 07 12 05 00 00 00 00 00 12 07 12 05 00 00 00 00 00 12 07 12 05 00 00 00 00 "
            "00 12 07 12 05 00 00 00 00 00 12 07 12 05 00 00 00 00 00 12 07 12 05 00 00 00 00 00"),
        Example<ChangeFormationNameR>("formation_index: 2 name: 'abc'", "1e 00 08 02 12 03 61 62 63"),
        Example<ChangeFormationNameR>("name: 'abc'", "1e 00 12 03 61 62 63"),
        Example<ChangeFormationNameR>("", "1e 00"),
        Example<RoleRenameR>("newName: 'abc'", "2a 00 0a 03 61 62 63"),
        Example<OtherRoleInfoR>("id: -1", "2d 00 08 ff ff ff ff ff ff ff ff ff 01"),
        Example<RoleBriefInfo>("id: 7 name: 'ab' clanID: 3 clanTag: 'XY'", "34 00 10 07 22 02 61 62 48 03 52 02 58 59"),
        Example<FriendListR>("", "35 00"),
        Example<ChatDataR>("data { fromId: 7 toId: 9 }", "3c 00 0a 04 08 07 10 09"),
        Example<ChatDataR>("data {}", "3c 00 0a 00"),
        Example<ChatDataR>("", "3c 00"),
        Example<RequestListR>("", "41 00"),
        Example<GetRankingInfoR>("areaType: ERAT_Local rankType: ERT_Week rankSubType: ERST_Hero",
                                 "49 00 08 01 10 02 18 01"),
        Example<GetRankingInfoR>("areaType: ERAT_Global rankType: ERT_Trophy rankSubType: ERST_Total", "49 00"),
        Example<GetRankingInfoA>("rankList { rankNo: 1 id: 5 }", "4a 00 1a 04 08 01 10 05"),
        Example<UpgradeItemR>("type: EGear id: 5 sacrifiedItemIds: [7, 9] sacrifiedLootIds: [300270, 300270]",
                              "4f 00 08 01 10 05 1a 02 07 09 22 06 ee a9 12 ee a9 12"),
        Example<UpgradeItemR>("id: 5 sacrifiedItemIds: 7", "4f 00 10 05 1a 01 07"),
        Example<UpgradeItemA>("err: -3", "50 00 08 fd ff ff ff ff ff ff ff ff 01"),
        Example<MailListR>("maxId: 17", "58 00 08 11"),
        Example<RecvMailR>("id: 5 opt: ERO_Open", "5a 00 08 05"),
        Example<RecvMailR>("id: 5 opt: ERO_Agree", "5a 00 08 05 10 04"),
        Example<RecvMailR>("id: 300 opt: ERO_Disagree", "5a 00 08 ac 02 10 03"),
        Example<RecvMailA>("err: -2", "5b 00 08 fe ff ff ff ff ff ff ff ff 01"),
        Example<RecvMailAllR>("ids: [3, 300]", "5d 00 0a 03 03 ac 02"),
        Example<RecvMailAllR>("", "5d 00"),
        Example<RecvMailAllA>("recvedIds: [3, 300]", "5e 00 1a 03 03 ac 02"),
        Example<SellItemsR>("ids: [12, 13]", "65 00 12 02 0c 0d"),
        Example<SellItemsA>("awardItems { awardType: EGold awardNum: 400 }", "66 00 1a 05 08 0a 18 90 03"),
        Example<Clan>("profile {} members {} events {} applications {}", "6f 00 0a 00 12 00 1a 00 22 00"),
        Example<Clan>("profile { ID: 5 }", "6f 00 0a 02 08 05"),
        Example<ClanRecommendListR>("NationIndex: -1", "70 00 08 ff ff ff ff ff ff ff ff ff 01"),
        Example<ClanCreateR>("profile {}", "76 00 0a 00"),
        Example<ClanJoinR>("clanID: 300", "7a 00 08 ac 02"),
        Example<ClanResponseApplyR>("applicationTime: -1 opt: ERO_Disagree",
                                    "7e 00 08 ff ff ff ff ff ff ff ff ff 01 10 03"),
        Example<ClanLeaveR>("", "84 00"),
        Example<ClanOnlineNumsNotify>("", "92 00"),
        Example<ThankSupporterN>("supporterID: 1", "97 00 08 01"),
        Example<AddCardPackSizeR>("", "98 00"),
        Example<ChangeRoleInfoR>("NationIndex: 5 Intro: 'hi' canBeInviteByClan: 1", "9a 00 08 05 12 02 68 69 18 01"),
        Example<RefreshEventShopA>("datas {}", "a4 00 32 00"),
        Example<NotifyGuideBitChangeR>("doneBit: EGuild_Upgrade", "a9 00 08 08"),
        Example<NotifyGuideBitChangeR>("doneBit: EGuide_ChooseHero", "a9 00 08 01"),
        Example<AdminAddGemsR>("destPlayerID: 1001 gem: 50", "aa 00 08 e9 07 10 32"),
    };
    for (const PayloadExample& example : examples) {
        SCOPED_TRACE(example.mPrototype.GetTypeName());
        const std::unique_ptr<google::protobuf::Message> written = Parsed(example);
        EXPECT_EQ(ToHex(PackPayload(*written)), example.mHex);
        ExpectBytesReadAs(example, *written);
    }
}

// A list may also arrive unpacked, one field an entry.
TEST(Wire, UnpackedListsReadAsPackedOnes) {
    using namespace Msg;
    // The tags differ from the table above: Formation's field 2 has tag 12 (length-delimited) when
    // packed and 10 (varint) here, repeated before each entry. Writing is not compared, since it
    // gives the packed form.
    const PayloadExample examples[] = {
        Example<Formation>("hero_ids: [1, 2, 3]", "11 00 10 01 10 02 10 03"),
        Example<RoleExtendInfo>("shop_buy_nums: [1, 2]", "13 00 20 01 20 02"),
        Example<RecvMailAllA>("recvedIds: [3, 300]", "5e 00 18 03 18 ac 02"),
    };
    for (const PayloadExample& example : examples) {
        SCOPED_TRACE(example.mPrototype.GetTypeName());
        ExpectBytesReadAs(example, *Parsed(example));
    }
}

TEST(Wire, EveryTypeIdNamesTheMessageAtItsPosition) {
    const google::protobuf::FileDescriptor& schema = *Msg::Ping::descriptor()->file();
    // The loop below runs over the messages, so without these counts a surplus enum value would go
    // unnoticed.
    ASSERT_EQ(schema.message_type_count(), 172);
    ASSERT_EQ(Msg::MsgType_descriptor()->value_count(), 172);
    for (int id = 0; id < schema.message_type_count(); ++id) {
        // Message and enum value are paired by position alone, so a message added in the middle of
        // the schema shifts those behind it and fails here. Id 10, for one, is TheTableA, so the
        // message at position 10 must be TableA.
        EXPECT_EQ(Msg::MsgType_Name(id), "The" + schema.message_type(id)->name());
    }
}

TEST(Wire, ParsingDropsUnknownFieldsAndRefusesBrokenInput) {
    Msg::RoleInfo record;
    // Parse takes a body without a type id. This one holds field 2, an unknown field 6, and a
    // field 9 whose two bytes are an unknown field 3. Both unknown fields go, at either depth, yet
    // field 9 itself stays as the empty part 4a 00.
    ASSERT_TRUE(Parse(FromHex("10 02 30 07 4a 02 18 01"), record));
    EXPECT_EQ(ToHex(record.SerializeAsString()), "10 02 4a 00");

    // The string in field 7 announces five bytes and one follows.
    EXPECT_FALSE(Parse(FromHex("3a 05 61"), record));
    // One byte is half a type id, so neither function gets a type from it.
    EXPECT_FALSE(ParsePayload(FromHex("18"), record));
    EXPECT_FALSE(PayloadType(FromHex("18")));
    EXPECT_EQ(PayloadType(FromHex("0a 00 08 01")), Msg::TheTableA);
}

TEST(Wire, EqualityTellsAnAbsentPartFromAnEmptyOneAndClassesApart) {
    Msg::Clan withProfile;
    // The call alone creates the part, though none of its fields is set.
    withProfile.mutable_profile();
    EXPECT_FALSE(Equals(withProfile, Msg::Clan()));
    // Both have an empty body, so a comparison of the serialized bodies would call them equal.
    EXPECT_FALSE(Equals(Msg::Ping(), Msg::Pong()));
}

TEST(Wire, FramesAreCutFromPiecesOfAnySize) {
    // The length leaves out its own four bytes: 05 stands for two id bytes and three of body.
    EXPECT_EQ(ToHex(PackFrame(FromHex("00 00 08 e8 07"))), "05 00 00 00 00 00 08 e8 07");
    EXPECT_EQ(ToHex(PackFrame(PackPayload(Msg::Pong()))), "02 00 00 00 01 00");
    EXPECT_EQ(ToHex(PackFrame(PackPayload(Msg::AddCardPackSizeR()))), "02 00 00 00 98 00");

    const std::vector<std::string> payloads = {"first", "", std::string(300, 'x')};
    std::string stream;
    for (const std::string& payload : payloads) stream += PackFrame(payload);
    // Single bytes split the lengths themselves, pieces of seven straddle the frame borders, and
    // the whole stream brings several frames at once.
    for (const size_t pieceSize : {size_t{1}, size_t{7}, stream.size()}) {
        // The limit equals the size of the largest payload, which must still pass.
        FrameReader reader(300);
        std::vector<std::string> read;
        for (size_t start = 0; start < stream.size(); start += pieceSize) {
            // One piece can complete several frames, so Next() is called until it has none left.
            // The loop tests the optional, not the string, so an empty payload would not end it.
            reader.Append(stream.substr(start, pieceSize));
            while (const auto payload = reader.Next()) read.push_back(*payload);
        }
        EXPECT_EQ(read, payloads);
    }
}

TEST(Wire, AFrameAboveTheLimitBreaksTheStream) {
    FrameReader reader(4);
    // The frame before the oversized one still comes out. After it Next() gives nothing, as it
    // also would for an incomplete frame; IsBroken() tells the two apart.
    reader.Append(PackFrame("four") + PackFrame("five!"));
    EXPECT_EQ(reader.Next(), "four");
    EXPECT_EQ(reader.Next(), std::nullopt);
    EXPECT_TRUE(reader.IsBroken());
}

TEST(Wire, EnumValuesHaveTextNames) {
    // In a run of capitals just the first stays large, and an underscore disappears while the next
    // word keeps its capital: EPVE_Energy becomes Epve plus Energy. A number without a name turns
    // into its decimal text.
    EXPECT_EQ(TextName(Msg::EHero), "Ehero");
    EXPECT_EQ(TextName(Msg::EPVE_Energy), "EpveEnergy");
    EXPECT_EQ(TextName(Msg::EDailyEnergy0), "EdailyEnergy0");
    EXPECT_EQ(TextName(Msg::ETag_HeroType_Attack), "EtagHeroTypeAttack");
    EXPECT_EQ(TextName(Msg::ErrNone), "ErrNone");
    EXPECT_EQ(TextName(Msg::TheSetHeadIDR), "TheSetHeadIdr");
    EXPECT_EQ(TextName(static_cast<Msg::TItemType>(99)), "99");

    // Reading accepts the text form or a decimal number, but not the name as the enum declares it.
    EXPECT_EQ(FromTextName<Msg::TClanTitle>("EviceLeader"), Msg::EViceLeader);
    EXPECT_EQ(FromTextName<Msg::TClanTitle>("3"), Msg::ETitle2);
    EXPECT_EQ(FromTextName<Msg::TClanTitle>("EViceLeader"), std::nullopt);
    EXPECT_EQ(FromTextName<Msg::TClanTitle>(""), std::nullopt);
}

}  // namespace
}  // namespace Messages
