/*
 * Casts skills made from text rows on a fake battle and compares, as one string, what they did to
 * it. RowOf lays a case's columns over a sound row, Make hands the result to the factory, and Cast
 * applies the skill to the red hero and empties the notes. The units write into the battle that
 * owns them, so the notes stand in the order of the effects. Complaints about rows are read from
 * mErrors after the skills have been made.
 */
#include <fmt/ranges.h>

#include "data/data_fixture.h"
#include "data/skills/skill_data.h"
#include "data/skills/skill_factory.h"

namespace {

// Writes down what skills do to it.
struct FakeBattle : SkillBattle {
    // Serves as hero and foe alike. IsHero goes by the name and the element by the row, so a test
    // can swap mRow without changing the unit's side. The battle is held by reference and outlives
    // the unit, which is its member.
    struct Unit final : SkillUnit {
        Unit(FakeBattle& battle, std::string name, const std::string& row)
            : mBattle(battle),
              mName(std::move(name)),
              mRow(std::make_shared<Config::item::Record>(FromText<Config::item::Record>(row))) {}

        SkillBattle& Battle() override { return mBattle; }
        bool IsHero() const override { return mName.starts_with("hero"); }
        ItemRow Record() const override { return mRow; }
        int32_t GetElementType() const override { return mRow->element_type(); }
        int32_t GetCurHp() const override { return mHp; }
        float GetHpPercent() const override { return 0.6f; }
        // With shares of 1.5, 0.1 and 0.5 the three stats give 451.5 + 100 + 25.5 = 577. Cutting
        // each part to a whole number first would give 576, so the sum must be made before any
        // rounding.
        int32_t GetBaseTotalAttack() const override { return 301; }
        int32_t GetTotalMaxHp() const override { return 1000; }
        int32_t GetTotalRecovery() const override { return 51; }

        void AddPropBuff(int32_t rounds, const PropAmounts& amounts) override {
            mBattle.Note("{} {}r {}/{}/{}", mName, rounds, amounts.mDamage, amounts.mDirectDamage, amounts.mHeal);
        }
        void AddAddScaleBuff(int32_t rounds, const StatScales& scales) override {
            mBattle.Note("{} {}r +{}/{}", mName, rounds, scales.mAtk, scales.mMaxHp);
        }
        void AddMulScaleBuff(int32_t rounds, const StatScales& scales) override {
            mBattle.Note("{} {}r x{}/{}", mName, rounds, scales.mAtk, scales.mMaxHp);
        }
        // Runs the skill at once instead of waiting for a round, so one Cast shows both the buff
        // and what the skill does from within it.
        void AddUsingSkillBuff(int32_t rounds, SkillPtr skill) override {
            mBattle.Note("{} {}r", mName, rounds);
            skill->Apply_InBuff(*this);
        }

        FakeBattle& mBattle;
        std::string mName;
        ItemRow mRow;
        int32_t mHp = 1;
    };

    std::vector<SkillUnit*> Heroes() override { return {&mRedHero, &mBlueHero}; }
    std::vector<SkillUnit*> Enemies() override { return {&mGreenFoe, &mRedFoe}; }
    SkillUnit* TappedEnemy() override { return mTapped; }
    // Attacker 0 hits foe1 doubly and foe0 plainly, which turns 577 into 1154 for foe1 alone.
    float GetElementScale(int32_t attacker, int32_t defender) const override {
        return defender == attacker + 1 ? 2 : 1;
    }
    // Ten red balls, of which two have a level.
    int32_t GetBallNums(int32_t type, int32_t minLevel) const override {
        // Type 2 therefore counts 0, and a condition of fewer than 1 holds for it.
        if (type != Msg::ERed) return 0;
        return minLevel > 0 ? 2 : 10;
    }
    void ChangeBallType(int32_t source, int32_t destination, int32_t count) override {
        Note("{} balls {}>{}", count, source, destination);
    }
    void ChangeBallLevel(int32_t source, int32_t destination, int32_t level, int32_t count) override {
        Note("{} balls {}>{} L{}", count, source, destination, level);
    }

    template <class... Values>
    void Note(fmt::format_string<const Values&...> format, const Values&... values) {
        mNotes.push_back(fmt::format(format, values...));
    }

    // The digit in each name is the unit's element. The two heroes carry different tags, so a
    // filter on one tag leaves one hero.
    Unit mRedHero{*this, "hero0", "element_type: 0 tag_herotype: 7"};
    Unit mBlueHero{*this, "hero2", "element_type: 2 tag_herorace: 5"};
    Unit mGreenFoe{*this, "foe1", "element_type: 1"};
    Unit mRedFoe{*this, "foe0", "element_type: 0"};
    SkillUnit* mTapped = nullptr;
    std::vector<std::string> mNotes;
};

class Skills : public DataTest {
protected:
    // A sound row of the class, with these columns changed.
    static Config::skill::Record RowOf(const std::string& className, const std::string& columns) {
        auto row = FromText<Config::skill::Record>(R"(id: 7 round_nums: 1 target_type: 1 target_element: -1 ms_atk: 1
            ms_damage: 1 ms_direct_damage: 1 ms_rec: 1 ms_hp: 1 ms_max_hp: 1)");
        row.set_class_name(className);
        // Merging replaces the columns named and keeps the rest, where a plain parse would clear
        // the row first. It comes last, so a case may change the id as well.
        EXPECT_TRUE(google::protobuf::TextFormat::MergeFromString(columns, &row));
        return row;
    }

    static SkillPtr Make(const std::string& className, const std::string& columns) {
        return SkillFactory::Instance().CreateSkill(std::make_shared<Config::skill::Record>(RowOf(className, columns)));
    }

    std::string Cast(const std::string& className, const std::string& columns) {
        Make(className, columns)->Apply(mBattle.mRedHero);
        // The exchange leaves mNotes empty, so the next cast is not compared with these notes too.
        return fmt::format("{}", fmt::join(std::exchange(mBattle.mNotes, {}), ", "));
    }

    static std::string Green(const std::string& text) { return "<color=#09FF00FF>" + text + "</color>"; }

    FakeBattle mBattle;
};

TEST_F(Skills, EachClassActs) {
    const std::string shares = "src_atk_percent: 1.5 src_hp_percent: 0.1 src_rec_percent: 0.5 ";
    // Ball skills act through a buff on the caster: "hero0 1r" is noted by AddUsingSkillBuff, the
    // balls by Apply_InBuff. With cond1_n at 1 the buff still comes, but ten red balls are not
    // one, so no ball changes.
    const std::string balls =
        "target_type: 2 src_base: 3 src_add: 2 src_hp_per_percent: 6 src_element: -1 dest_element: 2 ";
    // Each case holds class, columns and expected notes. The first spells its class in lower case,
    // which the factory must accept. A dest_prop_type of 1, 2 or 3 fills the damage, the direct
    // damage or the heal.
    const std::string cases[][3] = {
        {"skilladdprop", shares + "dest_prop_type: 1 target_range: 5", "foe1 1r 1154/0/0, foe0 1r 577/0/0"},
        {"SkillAddProp", shares + "dest_prop_type: 2 target_range: 5 round_nums: 3",
         "foe1 3r 0/1154/0, foe0 3r 0/577/0"},
        {"SkillAddProp", shares + "dest_prop_type: 3 target_range: 1", "hero0 1r 0/0/577"},
        {"SkillAddScaleHeroProp", "as_atk: 0.5 as_max_hp: 0.25 target_range: 1 round_nums: -1", "hero0 -1r +0.5/0.25"},
        {"SkillMulScaleHeroProp", "ms_atk: 2 ms_max_hp: 3 target_range: 1", "hero0 1r x2/3"},
        {"SkillChangeBall", balls, "hero0 1r, 9 balls -1>2"},
        {"SkillUpgradeBall", balls + "dest_level: 4", "hero0 1r, 9 balls -1>2 L4"},
        {"SkillChangeBall", balls + "cond1_n: 1", "hero0 1r"},
        {"SkillActiveBase", "target_range: 1", ""},
    };
    for (const auto& [className, columns, effect] : cases) EXPECT_EQ(Cast(className, columns), effect) << columns;
    EXPECT_THAT(mErrors.Take(), testing::IsEmpty());
}

TEST_F(Skills, RangesFiltersAndConditionsPickTheTargets) {
    const auto targets = [&](const std::string& columns) { return Cast("SkillMulScaleHeroProp", columns); };
    const std::string hit = " 1r x1/1";
    // Range 1 is the caster, 3 one foe, 4 the heroes and 5 the foes; 6 reaches nobody. A condition
    // without a sign asks for equality: cond1_n 2 holds for the two balls with a level, not for
    // all ten. The signs are strict, so ten balls are more than 9 but neither more nor fewer than
    // 10.
    const std::pair<std::string, std::string> cases[] = {
        {"target_range: 4", "hero0" + hit + ", hero2" + hit},
        {"target_range: 4 target_element: 0", "hero0" + hit},
        {"target_range: 4 tag_herotype: 7", "hero0" + hit},
        {"target_range: 2 tag_herorace: 5", "hero2" + hit},
        {"target_range: 3 target_element: 1", "foe1" + hit},
        {"target_range: 6", ""},
        {"target_range: 4 target_type: 2", ""},
        {"target_range: 1 cond1_sign: '>' cond1_n: 9", "hero0" + hit},
        {"target_range: 1 cond1_sign: '>' cond1_n: 10", ""},
        {"target_range: 1 cond1_sign: '<' cond1_n: 10", ""},
        {"target_range: 1 cond1_sign: '<' cond1_n: 1 cond1_type: 2", "hero0" + hit},
        {"target_range: 1 cond1_n: 2 cond1_level: 1", "hero0" + hit},
        {"target_range: 1 cond1_n: 2", ""},
    };
    for (const auto& [columns, effect] : cases) EXPECT_EQ(targets(columns), effect) << columns;

    std::set<std::string> drawn;
    // One foe is drawn at random. If both are equally likely, 64 draws miss one of them with a
    // chance of 1 in 2^63. The set sorts the notes, hence foe0 before foe1.
    for (int i = 0; i < 64; ++i) drawn.insert(targets("target_range: 3"));
    EXPECT_THAT(drawn, testing::ElementsAre("foe0" + hit, "foe1" + hit));

    // The tapped foe is hit although its element 0 fails the filter for 1.
    mBattle.mTapped = &mBattle.mRedFoe;
    EXPECT_EQ(targets("target_range: 3 target_element: 1"), "foe0" + hit);
    // With foe1 dead no foe passes the filter, and then the tap does not help either: the filter
    // must leave somebody before the tapped foe is taken.
    mBattle.mGreenFoe.mHp = 0;
    EXPECT_EQ(targets("target_range: 3 target_element: 1"), "");
    EXPECT_EQ(targets("target_range: 5"), "foe0" + hit);
}

TEST_F(Skills, ACombinedSkillLeavesOutChildrenThatCannotBeMade) {
    // The skill under test has id 7 from RowOf, so row 2 leads back to it through child1. Row 7 is
    // in the table to make that a loop and not a failed lookup.
    Config::skill table;
    *table.add_records() = RowOf("SkillMulScaleHeroProp", "id: 1 target_range: 1 des: 'one'");
    *table.add_records() = RowOf("SkillCombined", "id: 2 child1: 7 child2: 1 child3: 3");
    *table.add_records() = RowOf("0", "id: 3 name: 'odd'");
    *table.add_records() = RowOf("SkillCombined", "id: 7");
    Download<Config::skill>(table.DebugString());

    // Row 1 acts twice, once directly and once through row 2, since a repeated child is no loop.
    // The errors come depth first: 7 and 3 while row 2 is made, then 99.
    const std::string children = "child1: 1 child2: 2 child3: 99 ";
    EXPECT_EQ(Cast("SkillCombined", children), "hero0 1r x1/1, hero0 1r x1/1");
    EXPECT_THAT(mErrors.Take(), testing::ElementsAre("Skill 7 is its own descendant",
                                                     "CreateSkill failed id:3 name:odd class:0", "not find 99"));
    EXPECT_EQ(Make("SkillCombined", children)->GetDesc(), "one one");
    // The condition of the parent holds back its children, though theirs would let them act.
    EXPECT_EQ(Cast("SkillCombined", children + "cond1_n: 1"), "");
}

TEST_F(Skills, AFaultyRowIsReportedAndStillMade) {
    // A round count of 0 is reported, yet the buff is given for 1 round.
    EXPECT_EQ(Cast("SkillAddProp", "round_nums: 0 ms_rec: 0 target_range: 1"), "hero0 1r 0/0/0");
    EXPECT_THAT(mErrors.Take(),
                testing::ElementsAre("Skill 7 round nums should not be 0", "skill 7 ms_rec err", "Skill 7 DestPropType",
                                     "Skill 7 all is 0", "Skill 7 dest prop type err"));
    // The target type is reported because RowOf sets 1, while the ball cases that pass without
    // errors use 2.
    EXPECT_NE(Make("SkillUpgradeBall", "src_element: 6"), nullptr);
    EXPECT_THAT(mErrors.Take(), testing::ElementsAre("Skill 7 src_element", "Skill 7 dest_level", "Skill 7 TargetType",
                                                     "Skill 7 src_base + src_add == 0"));
}

TEST_F(Skills, DescribeThemselves) {
    // A percent sign shows the column as a whole percentage, cut and not rounded: 0.53 as a float
    // lies just below 0.53 and gives 52%. A dollar sign shows an element's name, with -1 as Any.
    // SkillBase leaves [src_base] standing, while SkillChangeBall fills it in. A leader skill
    // without a text composes one, and falls back to a general sentence when its factors are all
    // 1.
    const std::string cases[][3] = {
        {"SkillBase", "des: '[%as_atk] [as_atk] [%as_atk]' as_atk: 0.53",
         Green("52%") + " " + Green("0.53") + " " + Green("52%")},
        {"SkillBase", "des: '[round_nums] [$target_element] [src_base]' round_nums: 0", Green("0") + " Any [src_base]"},
        {"SkillChangeBall", "des: '[src_base] [$dest_element]' src_base: 3 dest_element: 5", Green("3") + " Heart"},
        {"SkillAddScaleHeroProp", "is_leader: 1 as_atk: 0.3 as_rec: 0.1",
         Green("30%") + " Attack and REC for all heroes"},
        {"SkillAddScaleHeroProp", "is_leader: 1 as_max_hp: 0.125 target_element: 0 tag_herotype: 6 tag_herorace: 5",
         Green("12.5%") + " HP for all Fire Mage Human heroes"},
        {"SkillMulScaleHeroProp", "is_leader: 1", "Aids the team while this hero leads it."},
    };
    for (const auto& [className, columns, text] : cases) EXPECT_EQ(Make(className, columns)->GetDesc(), text);
}

TEST_F(Skills, FavourTheHeroesOfATeamThatPassTheirFilters) {
    const auto player = FromText<Msg::RoleInfo>(R"(extend_info {
        items_ary {item_ary {id: 1 static_id: 1152} item_ary {id: 2 static_id: 1132} item_ary {id: 3 static_id: 1011}}
        formations {hero_ids: [3, 0, 2, 99, 1]}})");
    const SkillPtr skill = Make("SkillBase", "target_element: 0");
    const auto withId = [](int32_t id) { return testing::Property(&Msg::Item::id, id); };
    // The result follows the formation, not the bag: 3 comes before 1. Slot 0 is empty, 99 is not
    // owned, and item 2 fails the element filter. The second index names a formation, and one that
    // does not exist gives no items.
    EXPECT_THAT(skill->GetRalatedItem(player, 0), testing::ElementsAre(withId(3), withId(1)));
    EXPECT_THAT(skill->GetRalatedItem(player, 1), testing::IsEmpty());
}

TEST_F(Skills, EveryShippedHeroHasTwoThatActAndReadWell) {
    // Record() now returns null for this hero, and GetElementType would dereference that null, so
    // skills must look at the row before they ask for the element.
    mBattle.mBlueHero.mRow = nullptr;
    for (const ItemRow& item : CfgMgr::Tables().Rows<Config::item>()) {
        if (item->battle_skill_id() == 0) continue;
        SkillData skills;
        skills.Init(item);
        for (const SkillPtr& skill : {skills.mLeaderSkill, skills.mActiveSkill}) {
            ASSERT_NE(skill, nullptr) << item->id();
            // This looks for either character, so it catches a placeholder left unfilled as well
            // as a raw column name.
            EXPECT_EQ(skill->GetDesc().find_first_of("[_"), std::string::npos) << skill->GetDesc();

            // The hero itself must profit from its leader skill, and its battle skill must reach somebody.
            mBattle.mRedHero.mRow = item;
            mBattle.mNotes.clear();
            skill->Apply(mBattle.mRedHero);
            // Notes must appear exactly when the condition holds, so a skill that stays idle
            // passes only if its own condition forbids it to act.
            EXPECT_EQ(mBattle.mNotes.empty(), !skill->IsCondOK(mBattle.mRedHero)) << skill->GetName();
        }
    }
    EXPECT_THAT(mErrors.Take(), testing::IsEmpty());
}

}  // namespace
