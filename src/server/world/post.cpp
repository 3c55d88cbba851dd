/*
 * Builds letters from table rows, and turns a letter into a mail in the player's record plus a
 * push of that mail. Deliver does not check for room, so a caller bound by the limit asks
 * HasRoomForMail first.
 */
#include "server/world/post.h"

#include "data/rules/game_rules.h"
#include "data/rules/safe_numbers.h"
#include "server/world/inventory.h"

namespace Server {

Letter LetterFromTemplate(const TableSet& tables, int32_t templateId) {
    Letter letter{.mType = Msg::ENormal, .mSubjectId = templateId};
    const auto row = tables.Find<Config::normal_mail>(templateId);
    for (int i = 0; row && i < row->speloot_type_size(); ++i) {
        letter.mRewards.push_back(Amount(row->speloot_type(i), EntryOr(row->speloot_id(), i, "speloot_id"),
                                         EntryOr(row->speloot_nums(), i, "speloot_nums")));
    }
    return letter;
}

bool HasRoomForMail(const Saved::Player& player) {
    return player.mails_size() < GameRules::KMaxMailCount;
}

void Deliver(Context& context, Saved::Player& player, const Letter& letter) {
    // Residents keep no inbox; the letter is dropped.
    if (player.is_resident()) return;
    // Ids count up for each player, so a new mail does not take the id of a deleted one.
    player.set_last_mail_id(player.last_mail_id() + 1);
    Msg::MailItem& mail = *player.add_mails();
    mail.set_id(player.last_mail_id());
    mail.set_type(letter.mType);
    mail.set_createtime(context.mNow);
    mail.set_paramex(letter.mSubjectId);
    mail.mutable_params()->Assign(letter.mArguments.begin(), letter.mArguments.end());
    mail.mutable_awarditems()->Assign(letter.mRewards.begin(), letter.mRewards.end());
    if (letter.mType == Msg::EInviteJoinClan) mail.set_tag(KAnsweredAloneTag);

    // Copies the finished mail, so every field, the tag included, must be set before this.
    Msg::NewMailNotify push;
    *push.mutable_maillist()->add_items() = mail;
    context.PushTo(player.info().id(), push);
}

}  // namespace Server
