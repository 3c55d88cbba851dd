/*
 * Serves the mailbox: listing, answering and collecting mail, and gifts of gems from
 * administrators. Collect pays out a mail's rewards and then discards it, so a mail can be
 * collected once. Invitations to a clan take a separate path through AnswerMail, where agreeing
 * also admits the player to the clan.
 */
#include "server/requests/routes.h"
#include "server/world/clan_life.h"
#include "server/world/inventory.h"
#include "server/world/lists.h"
#include "server/world/post.h"
#include "server/world/refusal.h"

namespace Server {
namespace {

constexpr TextRule KMailTitleRule{.mMaxCharacters = 40, .mMayBeBlank = true, .mMayHoldDirectionControls = true};
constexpr TextRule KMailTextRule{
    .mMaxCharacters = 200, .mMayBeBlank = true, .mMayBreakLines = true, .mMayHoldDirectionControls = true};

// The mail usually lies in the very list it is erased from, so callers must not use it after this.
void Discard(Saved::Player& player, const Msg::MailItem& mail) {
    EraseBy(*player.mutable_mails(), &Msg::MailItem::id, mail.id());
}

void Collect(Context& context, const Msg::MailItem& mail) {
    Inventory inventory(context.mTables, context.Actor());
    // The rewards are read before Discard, which destroys the mail that holds them.
    for (const Msg::AwardItem& reward : mail.awarditems()) inventory.Add(reward);
    Discard(context.Actor(), mail);
}

void ListMail(Context& context, const Msg::MailListR& request, Msg::MailListA& answer) {
    Msg::MailItemList& list = *answer.mutable_maillist();
    for (const Msg::MailItem& mail : context.Actor().mails()) {
        // Only mail newer than what the client holds is sent: with maxid 40, ids from 41 up.
        if (mail.id() > request.maxid()) *list.add_items() = mail;
    }
}

void AnswerMail(Context& context, const Msg::RecvMailR& request, Msg::RecvMailA&) {
    Saved::Player& player = context.Actor();
    const Msg::MailItem& mail = Found(FindBy(player.mails(), &Msg::MailItem::id, request.id()), TRefusal::ENoSuchMail);
    // Ordinary mail can only be opened, while an invitation can only be accepted or declined.
    if (mail.type() != Msg::EInviteJoinClan) {
        Require(request.opt() == Msg::ERO_Open, TRefusal::EBadRequest);
        return Collect(context, mail);
    }
    if (request.opt() == Msg::ERO_Disagree) return Discard(player, mail);

    Require(request.opt() == Msg::ERO_Agree, TRefusal::EBadRequest);
    // Admission comes first: if it is refused, Collect is not reached and the invitation stays in
    // the mailbox.
    ClanLife(context, Found(context.mRecords.FindClan(mail.paramex()), TRefusal::ENoSuchClan)).Admit(player);
    Collect(context, mail);
}

// A mail that is gone is passed over: after a lost answer the client still holds it, and would be refused for ever.
void CollectAllMail(Context& context, const Msg::RecvMailAllR& request, Msg::RecvMailAllA& answer) {
    Require(std::ranges::all_of(request.ids(), [](int32_t id) { return id > 0; }), TRefusal::ENoSuchMail);
    for (const int32_t id : request.ids()) {
        // Looked up afresh for each id, since Collect changes the list. An id named twice is found
        // once and then passed over.
        const Msg::MailItem* mail = FindBy(context.Actor().mails(), &Msg::MailItem::id, id);
        // Mail with this tag is left for AnswerMail.
        if (!mail || mail->tag() == KAnsweredAloneTag) continue;
        Collect(context, *mail);
        // The id comes from the request, because the mail itself no longer exists.
        answer.add_recvedids(id);
    }
}

void SendGems(Context& context, const Msg::AdminAddGemsR& request, Msg::AdminAddGemsA&) {
    Require(Contains(context.mSettings.mAdministrators, context.mActorId), TRefusal::ENotAllowed);
    Require(request.gem() > 0, TRefusal::EBadRequest);
    RequireText(request.mailtitle(), KMailTitleRule);
    RequireText(request.maildes(), KMailTextRule);
    // The gems travel as a mail's reward, so the player receives them on collecting it.
    Deliver(context, Found(context.mRecords.FindPlayer(request.destplayerid()), TRefusal::ENoSuchPlayer),
            {.mType = Msg::ENormal,
             .mSubjectId = KGemGiftMail,
             .mArguments = {request.mailtitle(), request.maildes()},
             .mRewards = {Amount(Msg::EGem, request.gem())}});
}

}  // namespace

void AddMailRoutes(Routes& routes) {
    routes.Add(ListMail);
    routes.Add(AnswerMail);
    routes.Add(CollectAllMail);
    routes.Add(SendGems);
}

}  // namespace Server
