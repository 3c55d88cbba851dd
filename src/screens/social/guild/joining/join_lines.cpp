// The three lines of the join list, and the rows of the recommended guilds.

#include "player/xrole.h"
#include "screens/social/guild/common/guild_painting.h"
#include "screens/social/guild/common/pooled_rows.h"
#include "screens/social/guild/joining/join_or_create_guild_ui_form.h"
#include "screens/social/guild/pages/guild_ui_form.h"
#include "ui/lists/scroll_cell.h"
#include "ui/ui.h"

namespace {

// The banner. Its button has no action.
class JoinGuildAdItem final : public FixedLine {
public:
    void ListFields(Fields& fields) override { fields.Required(NAMED(mBtn)); }

private:
    Ref<Button> mBtn;
};

// Opens the guild of the typed name over the list. The server judges the text, also an empty one.
class JoinGuildSearchItem final : public FixedLine {
public:
    void ListFields(Fields& fields) override { fields.Required(NAMED(mSeachInput, mSeachBtn)); }

private:
    void OnCreated() override {
        mSeachBtn->mOnClick.Add(this, &JoinGuildSearchItem::Search);
        mSeachInput->mOnSubmit.Add(this, &JoinGuildSearchItem::Search);
    }

    void Search() {
        XRole::instance()->ReqClanSearch(mSeachInput->GetText(), [](const Msg::ClanSearchA& answer) {
            if (answer.clan().has_profile()) Windowing::ShowForm<GuildUIForm>()->InitUIForm(answer.clan());
        });
    }

    Ref<TextInput> mSeachInput;
    Ref<Button> mSeachBtn;
};

// One recommended guild. A tap opens its detail page in place of the list.
class GuildItem final : public Component {
public:
    void InitItem(const Msg::ClanProfile& profile) {
        mOriginalProfile = profile;
        mCode->SetText(profile.uppertag());
        mName->SetText(profile.name());
        mPeoples->SetText(Format("{0}/{1}", profile.nums(), Guild::KMaxMembers));
        mJoinConditionDes->SetText(Guild::JoinTypeText(Guild::JoinTypeOf(profile)));
        mCountryIcon->SetSprite(Guild::FlagOf(profile.nation()));
        Icon->SetSprite(Guild::IconOf(profile.iconindex()));
    }

    void ListFields(Fields& fields) override {
        fields.Required(NAMED(Icon, mCountryIcon, mCode, mName, mJoinConditionDes, mPeoples, mThisBtn));
    }

private:
    void OnCreated() override { mThisBtn->mOnClick.Add(this, &GuildItem::Open); }

    void Open() {
        XRole::instance()->ReqClanInfo(mOriginalProfile.id(), [](const Msg::ClanInfoA& answer) {
            if (!answer.clan().has_profile()) return;
            Windowing::CloseForm<JoinOrCreateGuildUIForm>();
            Windowing::ShowForm<GuildUIForm>()->InitUIForm(answer.clan());
        });
    }

    Msg::ClanProfile mOriginalProfile;
    Ref<Image> Icon, mCountryIcon;
    Ref<Text> mCode, mName, mJoinConditionDes, mPeoples;
    Ref<Button> mThisBtn;
};

// All the recommended guilds, and below them the button that asks for others. It keeps its rows until then.
class GuildItemPrent final : public Component, public IScrollCell {
public:
    void ScrollCellIndex(int) override {
        if (mGuildItemArry.IsEmpty()) CreateGuilds();
    }

    void ListFields(Fields& fields) override { fields.Required(NAMED(mRefreshBtn, mRefresh)); }

private:
    void OnCreated() override { mRefreshBtn->mOnClick.Add(this, &GuildItemPrent::AskAgain); }

    void CreateGuilds() {
        for (const Msg::ClanProfile& profile : XRole::instance()->mClanRecommendList->clanprofiles()) {
            mGuildItemArry.Add(GetNode()).InitItem(profile);
        }
        mRefresh->SetAsLastSibling();
        // The list measures this line as soon as it is bound.
        Engine::ForceLayout(GetNode());

        const Ref<Node> joinPanel = GetNode().GetInParents<RecyclingList>()->GetNode().Parent();
        joinPanel->Find("empty")->SetActive(mGuildItemArry.IsEmpty());
    }

    void RefreshGuilds() { mGuildItemArry.Clear(); }

    void AskAgain() {
        const auto rebuild = [this] {
            RefreshGuilds();
            CreateGuilds();
        };
        XRole::instance()->ReqClanRecommendList(JoinOrCreateGuildUIForm::KAnyNation, {this, rebuild});
    }

    PooledRows<GuildItem> mGuildItemArry{"Prefabs/Main/GuildItem"};
    Ref<Button> mRefreshBtn;
    Ref<Node> mRefresh;
};

}  // namespace

REGISTER_COMPONENT(JoinGuildAdItem);
REGISTER_COMPONENT(JoinGuildSearchItem);
REGISTER_COMPONENT(GuildItem);
REGISTER_COMPONENT(GuildItemPrent);
