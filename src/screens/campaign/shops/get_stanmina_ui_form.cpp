// The pop-up in which gems buy stamina, and the tip box of the shops.

#include "data/cfg_mgr.h"
#include "player/xrole.h"
#include "ui/ui.h"

namespace {

// One offer. The server decides whether the player can pay.
class GetStanminaItem final : public Component {
public:
    void InitItem(TableRow<Config::pve_energy> record) {
        mRecord = std::move(record);
        mEnergyCount->SetText(std::to_string(int64_t{mRecord->base()} + mRecord->add()));
        mTittle->SetText(LM::Format("BONUS_STAMINA", mRecord->base(), mRecord->add()));
        mBuyNeedCoin->SetText(std::to_string(mRecord->price()));
    }

    void ListFields(Fields& fields) override { fields.Required(NAMED(mTittle, mEnergyCount, mBuyNeedCoin, mBuyBtn)); }

private:
    void OnCreated() override {
        mBuyBtn->GetOrAdd<Button>()->mOnClick.Add(this, [this] { XRole::instance()->ReqBuyPveEnergy(mRecord->id()); });
    }

    // A window that has lifted the resource bar among the pop-ups gets it back on top.
    void OnHidden() override {
        if (!mPopUp) mPopUp = Node::FindInScene("Canvas/PopUp");
        if (const Ref<Node> bar = mPopUp ? mPopUp->Find("bgUp") : nullptr) bar->SetAsLastSibling();
    }

    Ref<Texts> mTittle, mEnergyCount, mBuyNeedCoin;
    Ref<Node> mBuyBtn;
    Ref<Node> mPopUp;
    TableRow<Config::pve_energy> mRecord;
};

// Lists the offers, which are made once, under the player's present stamina. It stays open after a purchase.
class GetStanminaUIForm final : public Windowing::DialogForm {
public:
    void ListFields(Fields& fields) override { fields.Required(NAMED(mCloseBtn, mLayout, mDes)); }

private:
    void OnCreated() override {
        mCloseBtn->mOnClick.Add(this, &GetStanminaUIForm::CloseUIForm);
        for (const auto& offer : CfgMgr::Tables().Rows<Config::pve_energy>()) {
            GameObjPool::instance()->Pool<GetStanminaItem>("Prefabs/Main/GetStanminaItem", mLayout)->InitItem(offer);
        }
    }

    void OnShown() override {
        DialogForm::OnShown();
        UINotificationCenter::Instance().AddEventHandler(NotificationMsg::Energy, this,
                                                         &GetStanminaUIForm::ShowStamina);
        ShowStamina();
    }

    void OnHidden() override {
        DialogForm::OnHidden();
        UINotificationCenter::Instance().RemoveEventHandlers(this);
    }

    void ShowStamina() { mDes->SetText(XRole::instance()->GetPveEnergyAddTimeFullStr()); }

    Ref<Button> mCloseBtn;
    Ref<Node> mLayout;
    Ref<Texts> mDes;
};

// A small notice about a good and its price. Nothing opens or fills it.
class XShopTipBox final : public Windowing::PopUpForm {
public:
    void ListFields(Fields& fields) override {
        fields.Required(NAMED(mName, mIntro, mCoin, mCoinNum, mBtnContinue, mBtnClose));
    }

private:
    void OnCreated() override {
        mBtnContinue->mOnClick.Add(this, &XShopTipBox::CloseUIForm);
        mBtnClose->mOnClick.Add(this, &XShopTipBox::CloseUIForm);
    }

    Ref<Text> mName, mIntro, mCoinNum;
    Ref<Image> mCoin;
    Ref<Button> mBtnContinue, mBtnClose;
};

}  // namespace

REGISTER_COMPONENT(GetStanminaItem);
REGISTER_COMPONENT(GetStanminaUIForm);
REGISTER_COMPONENT(XShopTipBox);
