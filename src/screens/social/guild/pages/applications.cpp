#include "screens/social/guild/pages/applications.h"

#include "player/xrole.h"
#include "ui/ui.h"

REGISTER_COMPONENT(GuildEventItem);
REGISTER_COMPONENT(GuildEventItemOpenUIFom);
REGISTER_COMPONENT(GuildEventCont);

namespace {

// An application names the hero but not how far it has grown, so the card is a new one and hides its power.
void PaintApplicantsHero(XItem& card, const Msg::ClanEvent& application) {
    const bool hasHero = application.headid() > 0 && XRole::_GetStaticItem(application.headid());
    card.SetActive(hasHero);
    if (!hasHero) return;

    const auto hero = std::make_shared<Msg::Item>();
    hero->set_static_id(application.headid());
    hero->set_powerup_level(1);
    card.ExtractMethodRefreshHeroInfo(hero, TPosition::ENone);
    card.mHeroPwr->SetActive(false);
}

}  // namespace

void GuildEventItem::ListFields(Fields& fields) {
    fields.Required(NAMED(mHeroItem, mName, mLevel, mOpen));
}

void GuildEventItem::OnCreated() {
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
    mClanEvent = *message.As<Msg::ClanEvent>();
    mApplictionDes->SetText(mClanEvent.msg());
    PaintApplicantsHero(*mHeroItem, mClanEvent);
}

void GuildEventItemOpenUIFom::Answer(Msg::TRequestOpt choice) {
    CloseUIForm();
    const auto announce = [this, applicantId = mClanEvent.playerid()] {
        UINotificationCenter::Instance().PostNotification(NotificationMsg::GuildApplyEventOpt, this,
                                                          GuildApplyEventOpt(applicantId));
    };
    XRole::instance()->ReqClanResponseApply(mClanEvent.time(), choice, {this, announce});
}
