#include <algorithm>

#include "data/rules/safe_numbers.h"
#include "framework/debug/xdebug.h"
#include "player/request.h"

namespace {

// The tag of a mail that asks for a decision, such as a clan's invitation.
constexpr int32_t KTagNotCollected = 1;

}  // namespace

int32_t XRole::GetMaxMailID() const {
    return mMails.empty() ? 0 : mMails.back()->id();
}

int32_t XRole::GetMailCount() const {
    return std::max(static_cast<int32_t>(mMails.size()), Record()->mailnums());
}

void XRole::AppendMails(const Msg::MailItemList& mails) {
    for (const Msg::MailItem& mail : mails.items()) mMails.push_back(CopyOf(mail));
}

// The count follows the server's rather than the held list, which lacks the mails that came before the inbox was
// fetched again and keeps a mail whose claim lost its answer.
void XRole::CountMailsTaken(int taken) {
    Record()->set_mailnums(std::max(0, Saturate(int64_t{Record()->mailnums()} - taken)));
    mOnInboxChanged();
}

void XRole::ReqMailList(Reply<Msg::MailListA> reply) {
    StartTask(IE_ReqMailList(std::move(reply)));
}

Task XRole::IE_ReqMailList(Reply<Msg::MailListA> reply) {
    // Since the last player record, mails held from before may have been claimed elsewhere, or never have been the
    // server's at all; and a mail of theirs with a higher id would hide every newer one. The whole inbox comes again.
    const bool isWhole = isNeedRefreshInbox;
    Msg::MailListR request;
    request.set_maxid(isWhole ? 0 : GetMaxMailID());
    const auto apply = [this, isWhole](const Msg::MailListA& answer) {
        isNeedRefreshInbox = false;
        if (isWhole) mMails.clear();
        AppendMails(answer.maillist());
        mOnInboxChanged();
    };
    return Request(request, std::move(reply), {.mApply = apply});
}

void XRole::ReqRecvMail(const Msg::MailItem& mail, Msg::TRequestOpt opt, Reply<Msg::RecvMailA> reply) {
    StartTask(IE_ReqRecvMail(mail, opt, std::move(reply)));
}

// A claim adds the rewards of the held mail, which may be spoiled if it came before the last player record: the inbox
// comes again first.
TaskOf<std::optional<TFailure>> XRole::RefreshStaleInbox() {
    std::optional<TFailure> failure;
    if (!isNeedRefreshInbox) co_return failure;
    const std::function noteFailure = [&failure](TFailure why) { failure = why; };
    const Reply<Msg::MailListA> fetched(this, nullptr, noteFailure);
    co_await IE_ReqMailList(fetched);
    co_return failure;
}

Task XRole::IE_ReqRecvMail(Msg::MailItem mail, Msg::TRequestOpt opt, Reply<Msg::RecvMailA> reply) {
    const std::optional<TFailure> stale = co_await RefreshStaleInbox();
    if (stale) co_return reply.Fail(*stale);
    const auto fresh = std::ranges::find(mMails, mail.id(), &Msg::MailItem::id);
    // Not the server's mail at all.
    if (fresh == mMails.end()) co_return reply.Fail(TFailure::ELost);
    mail = **fresh;

    Msg::RecvMailR request;
    request.set_id(mail.id());
    request.set_opt(opt);
    // A lambda's own type would have no linkage in the frame.
    const RequestSteps<Msg::RecvMailA>::Step apply = [this, mail, opt](const Msg::RecvMailA&) {
        if (const auto held = FindEqual(mMails, mail); held != mMails.end()) mMails.erase(held);
        if (opt == Msg::ERO_Open || opt == Msg::ERO_Agree) AddAwardItemList(mail.awarditems());
        CountMailsTaken(1);
    };
    const RequestSteps<Msg::RecvMailA> steps{.mApply = apply};
    co_await Request(request, std::move(reply), steps);
}

void XRole::ReqRecvALLMail(Reply<Msg::RecvMailAllA> reply) {
    StartTask(IE_ReqRecvALLMail(std::move(reply)));
}

Task XRole::IE_ReqRecvALLMail(Reply<Msg::RecvMailAllA> reply) {
    const std::optional<TFailure> stale = co_await RefreshStaleInbox();
    if (stale) co_return reply.Fail(*stale);

    Msg::RecvMailAllR request;
    for (const MailPtr& mail : mMails) {
        if (mail->tag() != KTagNotCollected) request.add_ids(mail->id());
    }
    const RequestSteps<Msg::RecvMailAllA>::Step apply = [this](const Msg::RecvMailAllA& answer) {
        for (const int32_t id : answer.recvedids()) {
            const auto held = std::ranges::find(mMails, id, &Msg::MailItem::id);
            if (held == mMails.end()) continue;
            const MailPtr mail = *held;
            mMails.erase(held);
            AddAwardItemList(mail->awarditems());
        }
        CountMailsTaken(answer.recvedids_size());
    };
    const RequestSteps<Msg::RecvMailAllA> steps{.mApply = apply};
    co_await Request(request, std::move(reply), steps);
}

void XRole::HandleNewMailNotify(const Msg::NewMailNotify& push) {
    const Msg::MailItemList& mails = push.maillist();
    // An inbox that is still to be fetched gets these mails with that fetch.
    if (!isNeedRefreshInbox && !mails.items().empty()) {
        if (mMails.empty() || mails.items(0).id() > GetMaxMailID()) {
            AppendMails(mails);
        } else {
            XDebug::LogWarning("服务器邮件最小ID<=客户端邮件最大ID");
        }
    }
    Record()->set_mailnums(Saturate(int64_t{Record()->mailnums()} + mails.items_size()));
    mOnInboxChanged();
}
