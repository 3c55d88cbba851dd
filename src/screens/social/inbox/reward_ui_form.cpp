/*
 * Shows one mail with its text and either its rewards or the choice to accept or decline an
 * invitation. InitUIForm keeps the mail and builds the page; every button but Claim on an
 * invitation ends in Answer, which sends the choice, removes the reward views and closes the
 * window. The reply goes to the inbox page, which repaints its list.
 */
#include "screens/social/inbox/reward_ui_form.h"

#include "cards/award_view.h"
#include "data/cfg_mgr.h"
#include "data/x_consts.h"
#include "player/xrole.h"
#include "screens/social/inbox/inbox.h"
#include "screens/social/inbox/mail_item.h"
#include "ui/ui.h"

REGISTER_COMPONENT(RewardUIForm);
REGISTER_COMPONENT(RewardItem);

namespace {

// Matches the slots "{0}" to "{3}" of a mail description.
constexpr int KDescriptionSlots = 4;
constexpr Vec3 KHeroAwardScale{0.28f};

std::string DescribeClearedSection(const Msg::MailItem& mail) {
    const auto stageId = static_cast<int32_t>(mail.paramex());
    const auto stage = CfgMgr::Tables().TryFind<Config::battle>(stageId);
    // A missing stage leaves the campaign null as well, so the one check below covers both
    // lookups, and the stage can be followed after it.
    const auto campaign = stage ? CfgMgr::Tables().TryFind<Config::campaign>(stage->campaign_id()) : nullptr;
    if (!campaign) {
        XDebug::LogError("Not find " + ToText(stageId));
        return "Err " + ToText(stageId);
    }
    const std::string campaignName =
        XConsts::GetCampainName(static_cast<Msg::TCampaignType>(campaign->campaign_type()));
    const std::string place = Format("[{0}] {1}", campaignName, XConsts::GetSectionName(*stage));
    // The place fills the first slot, and the other three are filled with empty texts.
    return Format(MailItem::GetMailDes(mail), place, "", "", "");
}

// A parameter is a text key or something that a player wrote.
std::string DescribeByParameters(const Msg::MailItem& mail) {
    std::vector<std::string> values;
    for (const std::string& parameter : mail.params()) {
        // A parameter with a language record is translated; anything else is shown as it was
        // written.
        const bool isKey = Obrim::Translator::Instance().GetLanguageRecord(parameter) != nullptr;
        values.push_back(Text::Literal(isKey ? LM::Get(parameter) : parameter));
    }
    return FormatValues(MailItem::GetMailDes(mail), values);
}

}  // namespace

void RewardUIForm::ListFields(Fields& fields) {
    fields.Required(NAMED(mTittle, mDes, mLayout, mClaimBtn, mOptCont, mAcceptBtn, mRejewBtn));
}

void RewardUIForm::OnCreated() {
    mClaimBtn->mOnClick.Add(this, &RewardUIForm::Claim);
    mAcceptBtn->mOnClick.Add(this, [this] { Answer(Msg::ERO_Agree); });
    mRejewBtn->mOnClick.Add(this, [this] { Answer(Msg::ERO_Disagree); });
}

void RewardUIForm::InitUIForm(const Windowing::FormMessage& message) {
    // The const is cast away because the mail is padded below and later handed to the request. A
    // mail with one parameter gets three empty ones; a mail with four or more gets none, so
    // opening it again adds nothing.
    mMailItem = std::const_pointer_cast<Msg::MailItem>(message.As<Msg::MailItem>());
    Msg::MailItem& mail = *mMailItem;
    while (mail.params_size() < KDescriptionSlots) mail.add_params();

    mTittle->SetText(MailItem::GetMailName(mail));
    const bool isAboutSection = mail.type() == Msg::EDungeonPassed || mail.type() == Msg::EDungeonPerfectPassed;
    mDes->SetText(isAboutSection ? DescribeClearedSection(mail) : DescribeByParameters(mail));

    mOptCont->SetActive(IsInvitation());
    mClaimBtn->SetActive(!IsInvitation());
    // An invitation shows no rewards, so no views are created for it.
    if (IsInvitation()) return;
    for (const Msg::AwardItem& award : mail.awarditems()) CreateAwardItem(XRole::CreateTempItemByAwardItem(award));
}

void RewardUIForm::CreateAwardItem(const ItemPtr& item) {
    const Ref<Node> holder = BundleMgr::LoadBundleAsset("Prefabs/Battle/BattleEndAwardItem", mLayout);
    // Remembered so that Answer can destroy the view.
    mAwardGoArry.push_back(holder);
    CreateAwardView(item, *holder, KHeroAwardScale);
}

void RewardUIForm::Claim() {
    // An invitation needs a clear yes or no, so this path closes the window without sending
    // anything.
    if (IsInvitation()) return CloseUIForm();
    Answer(Msg::ERO_Open);
}

void RewardUIForm::Answer(Msg::TRequestOpt option) {
    // The callback belongs to the inbox page and not to this window, which closes before the reply
    // needs to arrive. InBox sets sInstance when it is created.
    XRole::instance()->ReqRecvMail(*mMailItem, option, {InBox::sInstance.Get(), &InBox::OnRecvMailList});
    // The exchange leaves the array empty, so the next mail starts without the old holders.
    for (const Ref<Node>& holder : std::exchange(mAwardGoArry, {})) holder->Destroy();
    CloseUIForm();
}

void RewardItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mName, mSum));
}

void RewardItem::Refresh(const Msg::MailItem& mail) {
    // A mail without rewards leaves both labels unchanged; otherwise only its first reward is
    // shown.
    if (mail.awarditems().empty()) return;
    mName->SetText(XConsts::GetItemTypeName(mail.awarditems(0).awardtype()));
    mSum->SetText(ToText(mail.awarditems(0).awardnum()));
}
