/*
 * Shows applications to join the guild and sends the player's answer. A row keeps a copy of its
 * application and hands it to the window when tapped; the window keeps a copy of its own.
 * Accepting and declining both go through Answer, which closes the window, sends the choice and
 * leaves the notification to the reply.
 */
#include "screens/social/guild/pages/applications.h"

#include "player/xrole.h"
#include "screens/social/other_players.h"
#include "ui/ui.h"

REGISTER_COMPONENT(GuildEventItem);
REGISTER_COMPONENT(GuildEventItemOpenUIFom);
REGISTER_COMPONENT(GuildEventCont);

namespace {

// An application names the hero but not how far it has grown, so the card is a new one.
void PaintApplicantsHero(XItem& card, const Msg::ClanEvent& application) {
    Msg::RoleBriefInfo applicant;
    applicant.set_headid(application.headid());
    applicant.set_headlv(1);
    OtherPlayers::ShowHeadHero(card, applicant);
}

}  // namespace

void GuildEventItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mHeroItem, mName, mLevel, mOpen));
}

void GuildEventItem::OnCreated() {
    // The application is read at the tap, so a row that was filled again opens the one it shows
    // now.
    mOpen->mOnClick.Add(this, [this] { Windowing::ShowForm<GuildEventItemOpenUIFom>()->InitUIForm(mGuildEvent); });
}

void GuildEventItem::InitItem(const Msg::ClanEvent& application) {
    mGuildEvent = application;
    mName->SetText(application.playername());
    mLevel->SetText(ToText(application.level()));
    PaintApplicantsHero(*mHeroItem, application);
}

void GuildEventItemOpenUIFom::ListFields(Fields& fields) {
    fields.Required(NAMED(mHeroItem, mApplictionDes, mCloseBtn, mViewBtn, mRejewBtn, mAcceptBtn));
}

void GuildEventItemOpenUIFom::OnCreated() {
    mCloseBtn->mOnClick.Add(this, &GuildEventItemOpenUIFom::CloseUIForm);
    mRejewBtn->mOnClick.Add(this, [this] { Answer(Msg::ERO_Disagree); });
    mAcceptBtn->mOnClick.Add(this, [this] { Answer(Msg::ERO_Agree); });
}

void GuildEventItemOpenUIFom::InitUIForm(const Windowing::FormMessage& message) {
    // The message must hold a Msg::ClanEvent, because the result of As is dereferenced at once.
    mClanEvent = *message.As<Msg::ClanEvent>();
    mApplictionDes->SetText(mClanEvent.msg());
    PaintApplicantsHero(*mHeroItem, mClanEvent);
}

void GuildEventItemOpenUIFom::Answer(Msg::TRequestOpt choice) {
    CloseUIForm();
    // The id is copied now, so the notification names the right applicant even if the window shows
    // another application when the reply comes.
    const auto announce = [this, applicantId = mClanEvent.playerid()] {
        UINotificationCenter::Instance().PostNotification(NotificationMsg::GuildApplyEventOpt, this,
                                                          GuildApplyEventOpt(applicantId));
    };
    // The request names the application by its time, while the notification names the applicant by
    // player id.
    XRole::instance()->ReqClanResponseApply(mClanEvent.time(), choice, {this, announce});
}
