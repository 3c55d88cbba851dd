#include <gmock/gmock.h>

#include "engine/world_fixture.h"
#include "framework/framework.h"
#include "framework/text/make_lang_key.h"
#include "support/error_log.h"

namespace {

using Obrim::Translator;
using TextCases = std::initializer_list<std::pair<std::string, std::string>>;

void ExpectAll(TextCases cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

class Translation : public Engine::WorldTest {
protected:
    static void UseTexts(TextCases rows) {
        const auto table = std::make_shared<Config::string_resource>();
        for (const auto& [key, english] : rows) {
            auto& row = *table->add_records();
            row.set_key(key);
            row.set_en(english);
            row.set_zhcn("中" + english);
        }
        Translator::Instance().SetTableSource([table] { return table; });
    }
};

TEST_F(Translation, ExpandsNestedKeysAndValues) {
    UseTexts({{"A", "x#{}"},
              {"BOTH", "#{A} and #{}"},
              {"COST", "Cost: #{}#{}"},
              {"ODD", "50# off {x} #{open"},
              {"E", ""},
              {"WAVEFMT", "WAVE {0}/{1}"}});
    Translator& texts = Translator::Instance();
    ExpectAll({{texts.GetText("BOTH", "p", "q"), "xp and p"},
               {texts.GetText("COST", 5), "Cost: 5"},
               {texts.GetText("WAVEFMT", 1, 2), "WAVE {0}/{1}"},
               {LM::Format("WAVEFMT", 1, 2), "WAVE 1/2"},
               {LM::Get("ODD"), "50# off {x} #{open"},
               {LM::Get(""), ""},
               {LM::Get("CustomKey"), "HelloWorld"},
               {LM::Get("#{A} y"), "x y"},
               {LM::Get("}#{A}"), "}#{A}"},
               {LM::Get("#{E} #{A}"), " #{A}"},
               {Translator::Get("E", "default"), "default"},
               {Translator::Get("NOPE", "default"), "NOPE"}});
}

TEST_F(Translation, TextsThatReferToThemselvesEnd) {
    UseTexts({{"A", "#{A}#{A}#{A}#{A}#{A}#{A}#{A}#{A}"}, {"OPEN", "#{OPEN"}, {"OK", "fine"}});
    EXPECT_LT(LM::Get("A").size(), 10'000u);
    EXPECT_LT(LM::Get("#{OPEN}" + std::string(1000, '}')).size(), 10'000u);
    EXPECT_EQ(LM::Get("OK"), "fine");
}

TEST_F(Translation, FollowsTheLanguageAndTheLaterOfTwoRows) {
    ErrorLog log;
    UseTexts({{"A", "first"}, {"A", "second"}});
    EXPECT_EQ(LM::Get("A"), "second");
    EXPECT_THAT(log.Take(), testing::ElementsAre("A"));

    Translator::Instance().SetCurrentLanguage(Obrim::TLanguageIndex::ZhCn);
    EXPECT_EQ(LM::Get("A"), "中second");
    Translator::Instance().SetCurrentLanguage(Obrim::TLanguageIndex::Count);
    EXPECT_EQ(Translator::Instance().GetCurrentLanguage(), "En");
}

TEST_F(Translation, LabelsTakeTheirKeyFromTheLayoutOrFromTheirText) {
    UseTexts({{"START_GAME", "Go!"}});
    WriteLayout("Labels", R"(<Node><Text key="START_GAME"/><Text text="Start game"><MakeLangKey/></Text></Node>)");
    for (const Ref<Text>& label : Engine::Instantiate("Labels")->GetAllInChildren<Text>()) {
        EXPECT_EQ(label->GetText(), "Go!");
    }
    ExpectAll({{MakeLangKey::DeriveKey(" ok"), "_OK"},
               {MakeLangKey::DeriveKey("3 stars"), ""},
               {MakeLangKey::DeriveKey(std::string(25, 'a')), std::string(20, 'A')}});
}

TEST_F(Translation, Durations) {
    using namespace Obrim::XTools;
    UseTexts({{"DAY", " Day"},
              {"MINUTE", " Minute"},
              {"SECOND", " Second"},
              {"TIME_SEC_SHORT", "s"},
              {"DATETIME_MINUTES", "{0}m"},
              {"DATETIME_SECONDS", "{0}s"}});
    ExpectAll({{GetShortTimeStr(0), ""},
               {GetShortTimeStr(-4000), ""},
               {GetShortTimeStr(1), "1 second"},
               {GetShortTimeStr(3599), "59 minutes"},
               {GetShortTimeStr(172799), "1 day"},
               {GetTimeStr(86400), "1D 00:00:00"},
               {GetTimeStr(35999), "09:59:59"},
               {GetTimeHMSStr(86405), "00:00:05"},
               {GetDayAndHourTimeStr(90061), "1D 01:01"},
               {GameMath::GetTimeString(59.9f), "59"},
               {GameMath::GetTimeString(3725.0f), "1:02:05"},
               {GameMath::GetLocalizedTimeString(GameMath::Duration(65)), "1m 05s"},
               {GameMath::GetTimeDetailedString(3600, false), "1 TIME_HR"},
               {GameMath::GetTimeInMilliSecondsString(1.5), "1.5s"},
               {GameMath::GetTimeInMilliSecondsString(1.97), "2.0s"},
               {GameMath::GetTimeInMilliSecondsString(2.05), "2.05s"},
               {GameMath::GetTimeInMilliSecondsString(-3.004), "-3s"}});
}

TEST(TextFormat, ABadFormatIsShownAsItIsWritten) {
    ExpectAll(
        {{Format("{1} {0} {0}", "a", 2), "2 a a"},
         {Format("{0} {1} {2}", 0.1f, true, Msg::EGear), "0.1 True 1"},
         {Format("{{{0}}}", 7), "{7}"},
         {Format("{0}", "{0}"), "{0}"},
         {Format("{1} {} {x} {-1} {99999999999999999999} } {0", 7), "{1} {} {x} {-1} {99999999999999999999} } {0"}});
}

// Names are typed in any script, so upper case follows Unicode's full mapping while leaving caseless writing alone.
TEST(TextFormat, UpperCaseCoversEveryScript) {
    ExpectAll({{ToUpper("é lite"), "É LITE"},
               {ToUpper("Ça va, Ørjan, ñandú"), "ÇA VA, ØRJAN, ÑANDÚ"},
               {ToUpper("ομάδα άλφα"), "ΟΜΆΔΑ ΆΛΦΑ"},
               {ToUpper("команда ёж"), "КОМАНДА ЁЖ"},
               {ToUpper("straße"), "STRASSE"},
               {ToUpper("ﬁre"), "FIRE"},
               {ToUpper("İstanbul irmak"), "İSTANBUL IRMAK"},
               {ToUpper("队伍一 チーム 팀"), "队伍一 チーム 팀"},
               {ToUpper("go 🐉⭐!"), "GO 🐉⭐!"},
               {ToUpper("CRAFT 7 x"), "CRAFT 7 X"},
               {ToUpper(""), ""},
               {ToUpper("bad \xC3 byte"), "bad \xC3 byte"}});
    EXPECT_EQ(MakeLangKey::DeriveKey("straße frei"), "STRASSE_FREI");
}

TEST(TextFormat, NumbersRoundHalfAwayFromZero) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {0.04, "0"},      {0.5, "1"},        {2.5, "3"},         {999.5, "1000"},  {1125, "1.13K"},
        {1235, "1.24K"},   {9999, "10.00K"}, {12345, "12.3K"},  {999999, "1000K"},  {1.5e9, "1.50B"}, {1e15, "1.00AA"},
        {1e96, "1.00BBB"}, {-0.999, "0"},    {-1500, "-1.50K"}, {-INFINITY, "INF"}, {NAN, "NaN"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(GameMath::GetDoubleString(number), text);

    using GameMath::GetDetailedNumberString;
    ExpectAll({{GetDetailedNumberString(12.04), "12"},
               {GetDetailedNumberString(1.996), "2"},
               {GetDetailedNumberString(0.05), "0.05"},
               {GetDetailedNumberString(-3.5), "-3.5"},
               {GetDetailedNumberString(1200.0f), "1200"},
               {GameMath::GetPercentString(0.125f, false), "12.5%"},
               {GameMath::GetColorString({1, 0.5f, 0, 1}), "#FF7F00FF"},
               {GameMath::ClearUrl("a b+/"), "a%20b%2B%2F"}});
}

}  // namespace
