/*
 * Fills and closes two popups, one that explains a hero's element and skills and one that shows a
 * large card with nothing but a way back.
 */
#include "screens/collection/hero_details/hero_popups.h"

#include "framework/text/translator.h"
#include "player/xrole.h"
#include "screens/main/menu/xmenu.h"

REGISTER_COMPONENT(XHeroSkill);
REGISTER_COMPONENT(XBigCard);

void XHeroSkill::ListFields(Fields& fields) {
    fields.Required(NAMED(mName, mBtnClose));
    ListBackFields(fields);
}

void XHeroSkill::OnCreated() {
    sXHeroSkill = this;
    mBtnClose->mOnClick.Add(this, &XHeroSkill::EventClose);
}

void XHeroSkill::OnShown() {
    // The card and not the root, whose scale belongs to the pop.
    if (XMenu::sXMenu) XMenu::sXMenu->Adaptation(mBackBg->GetNode());
    DialogForm::OnShown();
}

void XHeroSkill::Refresh(const ItemPtr& hero) {
    // The name comes from the static row. Without a row it is left empty, while the element and
    // the skills are painted all the same.
    const ItemRow row = XRole::_GetStaticItem(hero->static_id());
    mName->SetText(row ? Obrim::Translator::Get(row->name(), "") : "");
    PaintElement(*hero);
    PaintSkills(hero);
}

void XBigCard::OnCreated() {
    sXBigCard = this;
    mBtnBack->mOnClick.Add(this, &XBigCard::CloseUIForm);
}
