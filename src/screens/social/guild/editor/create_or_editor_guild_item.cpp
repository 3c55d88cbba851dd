/*
 * Serves both as the form for founding a guild and as the editor of the player's own.
 * InitGuildItem picks the mode, and both modes load their values through Fill. The texts live in
 * the input fields, while emblem, nation and join type live in members that the setters update
 * along with their display. EnteredProfile gathers both kinds into a profile, which Create or Save
 * sends.
 */
#include "screens/social/guild/editor/create_or_editor_guild_item.h"

#include "data/cfg_mgr.h"
#include "player/xrole.h"
#include "screens/social/guild/common/guild_painting.h"
#include "screens/social/guild/common/guild_ranks.h"
#include "screens/social/guild/editor/select_country_ui_form.h"
#include "screens/social/guild/editor/select_guild_tag_ui_form.h"
#include "screens/social/guild/pages/guild_main_ui_form.h"
#include "screens/social/guild/pages/guild_ui_form.h"
#include "ui/ui.h"
#include "ui/widgets/adaptive_util.h"

REGISTER_COMPONENT(CreateOrEditorGuildItem);

namespace {

constexpr int32_t KFirstNation = 1;
// How far the panel's lower edge rises on a low screen, for each share that it shrinks.
constexpr float KPanelLift = 1000;

std::string CharactersLeft(const TextInput& input, std::string_view key, std::string_view english) {
    // With a limit of 20 and 5 characters typed, the label shows 15.
    return Format(Obrim::Translator::Get(key, english), input.CharacterLimit() - input.Length());
}

}  // namespace

void CreateOrEditorGuildItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mGuildName, mGuildTag, mGuildDes, mNameLabel, mTagLabel, mDesLabel));
    fields.Required(
        NAMED(mGuildTagLabel, mCountryText, mJoinType, mTopLabel, mLockRankLabel, mGuildIcon, mCountryIcon));
    fields.Required(NAMED(mSetGuildIconBtn, mSelectCountryBtn, mJoinType_LeftBtn, mJoinType_RightBtn));
    fields.Required(NAMED(mBackBtn, mCreateBtn, mSaveBtn, mCancleBtn));
    fields.Required(NAMED(mTop, mBG, mEditorCont, mCteatePanle, mNoCreatePanle));
}

void CreateOrEditorGuildItem::OnCreated() {
    mSetGuildIconBtn->mOnClick.Add(this, [] { Windowing::ShowForm<SelectGuildTagUIForm>(); });
    mSelectCountryBtn->mOnClick.Add(
        this, [] { Windowing::ShowForm<SelectCountryUIForm>()->Refresh(TPosition::ECreateGuild); });
    // The arrows step without checking the ends; SetJoinType wraps the index.
    mJoinType_LeftBtn->mOnClick.Add(this, [this] { SetJoinType(mSelectJoinTypeIndex - 1); });
    mJoinType_RightBtn->mOnClick.Add(this, [this] { SetJoinType(mSelectJoinTypeIndex + 1); });
    mCreateBtn->mOnClick.Add(this, &CreateOrEditorGuildItem::Create);
    mSaveBtn->mOnClick.Add(this, &CreateOrEditorGuildItem::Save);
    mCancleBtn->mOnClick.Add(this, &CreateOrEditorGuildItem::Cancel);
    mBackBtn->mOnClick.Add(this, &CreateOrEditorGuildItem::BackToDetails);
    for (const Ref<TextInput>& input : {mGuildName, mGuildTag, mGuildDes}) {
        // One handler serves all three inputs, since RefreshLabel rewrites every counter and the
        // tag preview.
        input->mOnValueChanged.Add(this, &CreateOrEditorGuildItem::RefreshLabel);
    }
    mLockRankLabel->SetText(Guild::KCreating.LockText());
}

void CreateOrEditorGuildItem::OnShown() {
    // Tested at each showing, so a player who has reached the rank since the last one gets the
    // open panel. The lock text depends on a constant alone and is set once in OnCreated.
    const bool isOpen = Guild::KCreating.IsOpen();
    mCteatePanle->SetActive(isOpen);
    mNoCreatePanle->SetActive(!isOpen);

    UINotificationCenter& hub = UINotificationCenter::Instance();
    // These handlers last only while the window is shown: OnHidden removes them, and the next
    // OnShown adds them again.
    hub.AddEventHandler(NotificationMsg::SelectGuildTag, this, &CreateOrEditorGuildItem::UpdateGuildTag);
    hub.AddEventHandler(NotificationMsg::SelectCountry, this, &CreateOrEditorGuildItem::UpdateCountry);
}

void CreateOrEditorGuildItem::OnFirstFrame() {
    AdaptiveUtil::Adaptive(KPanelLift, *mEditorCont->Parent());
}

void CreateOrEditorGuildItem::OnHidden() {
    UINotificationCenter::Instance().RemoveEventHandlers(this);
}

// ---- The fields

void CreateOrEditorGuildItem::InitGuildItem(bool isEtidor) {
    // The top bar, background and editor buttons go with editing, the create button with founding.
    mTop->SetActive(isEtidor);
    mBG->SetActive(isEtidor);
    mEditorCont->SetActive(isEtidor);
    mCreateBtn->SetActive(!isEtidor);
    if (isEtidor) {
        InitEditorGuildItem();
    } else {
        InitCreateGuildItem();
    }
}

void CreateOrEditorGuildItem::InitCreateGuildItem() {
    mTopLabel->SetText(Obrim::Translator::Get("CREATE", "CREATE"));
    // Apart from the nation, the fields keep their protobuf defaults, so the three inputs start
    // empty.
    Msg::ClanProfile blank;
    blank.set_nation(KFirstNation);
    Fill(blank);
}

void CreateOrEditorGuildItem::InitEditorGuildItem() {
    mTopLabel->SetText("ETIDOR");
    // Reads the player's own guild, so this mode needs one to be loaded.
    Fill(XRole::instance()->Clan()->profile());
}

void CreateOrEditorGuildItem::Fill(const Msg::ClanProfile& profile) {
    mGuildName->SetText(profile.name());
    mGuildTag->SetText(profile.uppertag());
    mGuildDes->SetText(profile.des());
    // Comes after the three texts, because the counters and the tag preview are computed from
    // them.
    RefreshLabel();
    SetIcon(profile.iconindex());
    SetCountry(profile.nation());
    // JoinTypeOf turns an unknown type into invitation only, so saving such a profile unchanged
    // sends that type instead.
    SetJoinType(Guild::JoinTypeOf(profile));
}

Msg::ClanProfile CreateOrEditorGuildItem::EnteredProfile() const {
    Msg::ClanProfile profile;
    profile.set_name(mGuildName->GetText());
    profile.set_uppertag(mGuildTag->GetText());
    profile.set_des(mGuildDes->GetText());
    // A sprite cannot be read back as an id, so these three come from the members that the setters
    // keep. The profile's own id is left unset here.
    profile.set_iconindex(mCurTAGID);
    profile.set_nation(mCurCountryID);
    profile.set_jointype(mSelectJoinTypeIndex);
    return profile;
}

void CreateOrEditorGuildItem::RefreshLabel() {
    mNameLabel->SetText(CharactersLeft(*mGuildName, "MAX_CHARACTERSFMT", "max {0} characters"));
    mTagLabel->SetText(CharactersLeft(*mGuildTag, "CHARACTERS_LEFTFMT", "{0} character left"));
    mDesLabel->SetText(CharactersLeft(*mGuildDes, "MAX_CHARACTERS_LEFTFMT", "max {0} character left"));
    // The tag's preview under the emblem waits for a tag, so that no empty pill shows.
    mGuildTagLabel->SetText(mGuildTag->GetText());
    mGuildTagLabel->GetNode().Parent()->SetActive(!mGuildTag->GetText().empty());
}

void CreateOrEditorGuildItem::SetIcon(int32_t iconIndex) {
    mCurTAGID = iconIndex;
    mGuildIcon->SetSprite(Guild::IconOf(iconIndex));
}

void CreateOrEditorGuildItem::SetCountry(int32_t nationId) {
    // The id is kept even when the table has no such nation. The flag is then the unknown one and
    // the name empty, but the profile that is sent still carries the id.
    mCurCountryID = nationId;
    const auto nation = CfgMgr::Tables().TryFind<Config::nations>(nationId);
    mCountryIcon->SetSprite(Guild::FlagOf(nationId));
    mCountryText->SetText(nation ? nation->brief() : "");
}

void CreateOrEditorGuildItem::SetJoinType(int index) {
    // Adding the count first keeps the remainder from going negative. If EJoinCount is 3, left
    // from 0 gives (-1 + 3) % 3 = 2, and right from 2 gives (3 + 3) % 3 = 0.
    mSelectJoinTypeIndex = static_cast<Msg::TClanJoinType>((index + Msg::EJoinCount) % Msg::EJoinCount);
    mJoinType->SetText(Guild::JoinTypeText(mSelectJoinTypeIndex));
}

// ---- Leaving the window

void CreateOrEditorGuildItem::Create() {
    const auto showGuild = [this] {
        CloseUIForm();
        GuildMainUIForm::ShowMe();
        UINotificationCenter::Instance().PostNotification(NotificationMsg::CreateGuildSuccess);
    };
    // Closing is left to the callback, so the window does not close at the press of the button.
    XRole::instance()->ReqClanCreate(EnteredProfile(), {this, showGuild});
}

void CreateOrEditorGuildItem::Save() {
    Msg::ClanProfile profile = EnteredProfile();
    // EnteredProfile sets no id, and the request has to name the guild that it edits.
    profile.set_id(XRole::instance()->ClanID());
    const auto showGuild = [this] {
        BackToDetails();
        UINotificationCenter::Instance().PostNotification(NotificationMsg::EditorGuild);
    };
    XRole::instance()->ReqClanEditProfile(profile, {this, showGuild});
}

void CreateOrEditorGuildItem::Cancel() {
    // Reloads the stored profile, which drops the unsaved entries. The back button calls
    // BackToDetails alone and leaves the fields as they are.
    InitEditorGuildItem();
    BackToDetails();
}

void CreateOrEditorGuildItem::BackToDetails() {
    CloseUIForm();
    Windowing::ShowForm<GuildUIForm>();
}
