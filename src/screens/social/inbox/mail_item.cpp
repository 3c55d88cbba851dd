/*
 * Fills one line of the mail list and opens its mail on a tap. ScrollCellIndex binds the line to
 * an index in the player's held mails, and Open looks the mail up again by that index. The static
 * name and description methods also serve the reward window; a system mail reads its text keys
 * from a table row, any other mail builds them from its type.
 */
#include "screens/social/inbox/mail_item.h"

#include <algorithm>

#include "cards/card_painting.h"
#include "data/cfg_mgr.h"
#include "data/rules/safe_numbers.h"
#include "data/x_consts.h"
#include "messages/enum_names.h"
#include "player/xrole.h"
#include "screens/social/inbox/reward_ui_form.h"
#include "ui/ui.h"

REGISTER_COMPONENT(MailItem);

namespace {

// A system mail takes its texts from a row of its table. None for any other mail, and after an error for a missing row.
std::shared_ptr<const Config::normal_mail::Record> SystemMailRow(const Msg::MailItem& mail, std::string_view error) {
    if (mail.type() != Msg::ENormal) return nullptr;
    auto row = CfgMgr::Tables().TryFind<Config::normal_mail>(Saturate(mail.paramex()));
    if (!row) XDebug::LogError(Format(error, mail.id()));
    return row;
}

// Sent at 940 and read at 1000, a mail is 60 seconds old. A time in the future gives 0, and a
// negative one counts as 0, so the difference cannot exceed the server time.
int SecondsSince(int64_t time) {
    const int64_t now = XRole::instance()->CurServerTime();
    return time < now ? Saturate(now - std::max<int64_t>(time, 0)) : 0;
}

}  // namespace

std::string MailItem::GetMailName(const Msg::MailItem& mail) {
    const auto row = SystemMailRow(mail, "mail {0} err");
    // A system mail whose row is missing falls back to the key built from its type, like other
    // mails.
    return LM::Get(row ? row->name() : "MAIL_NAME_" + Messages::TextName(mail.type()));
}

std::string MailItem::GetMailDes(const Msg::MailItem& mail) {
    const auto row = SystemMailRow(mail, "mail des {0} err");
    return LM::Get(row ? row->des() : "MAIL_DES_" + Messages::TextName(mail.type()));
}

void MailItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mTittle, mDate, mAward, mIcon, mName, mSum, mOpenBtn, mBgBtn));
}

void MailItem::OnCreated() {
    mOpenBtn->mOnClick.Add(this, &MailItem::Open);
    mBgBtn->mOnClick.Add(this, &MailItem::Open);
}

void MailItem::ScrollCellIndex(int index) {
    const std::vector<MailPtr>& mails = XRole::instance()->mMails;
    // With 30 mails counted and 20 held, index 19 is filled and index 20 stays blank.
    const bool isHeld = index < std::ssize(mails);
    // Set before the early return, so a reused line forgets the mail it showed before.
    mOriginalIndex = isHeld ? index : KNoMail;
    mBgBtn->SetActive(isHeld);
    if (!isHeld) return;

    const Msg::MailItem& mail = *mails[index];
    mTittle->SetText(GetMailName(mail));
    mDate->SetText(Obrim::XTools::GetTimeStr(SecondsSince(mail.createtime())));
    ShowFirstAward(mail);
}

void MailItem::ShowFirstAward(const Msg::MailItem& mail) {
    mAward->SetActive(!mail.awarditems().empty());
    // The labels keep old texts here, but they are hidden with their parent.
    if (mail.awarditems().empty()) return;
    const Msg::AwardItem& award = mail.awarditems(0);
    mName->SetText(XConsts::GetItemTypeName(award.awardtype()));
    mSum->SetText(ToText(award.awardnum()));
    // The box stays for a reward that is no currency.
    mIcon->SetSprite(General::GetMainAtlasSprite("box-1"));
    General::RefreshCoinIcon(award.awardtype(), award.awardid(), *mIcon);
}

void MailItem::Open() {
    const std::vector<MailPtr>& mails = XRole::instance()->mMails;
    // Checked again at the tap, because the held mails may have become fewer since the line was
    // filled.
    if (mOriginalIndex == KNoMail || mOriginalIndex >= std::ssize(mails)) return;
    Windowing::ShowForm<RewardUIForm>()->InitUIForm(mails[mOriginalIndex]);
}
