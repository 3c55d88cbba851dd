#pragma once

#include "cards/xitem.h"
#include "ui/lists/recycling_list.h"
#include "ui/windows/base_ui_form.h"

// A window that lists the player's heroes or relics for one empty slot of the current team. A tap on a card saves the
// team with it, and the window closes once the server has agreed.
class CardPicker : public Windowing::PageForm {
public:
    // The host is TeamInterface or EPlayerProfile.
    void Refresh(int slot, TPosition host);
    void Close() { CloseUIForm(); }
    // Shows the changed team on the screen that opened the picker.
    void CloseRefresh();

    // ---- From the list lines

    const ItemList& Cards() const;
    void ShowMarks(XItem& card) const;
    void Choose(int32_t id);

    void ListFields(Fields& fields) override;

    int mSelectedIndex = 0;
    TPosition mTPosition = TPosition::ENone;

protected:
    explicit CardPicker(Msg::TItemType type) : mType(type) {}

    // Overrides call this.
    void OnCreated() override;

    Ref<Button> mBtnSort;

private:
    const Msg::TItemType mType;
    Ref<RecyclingList> mLVS;
    Ref<Node> mNoCards;
    Ref<Button> mBtnBack;
};

class XAddCard final : public CardPicker {
public:
    static inline Ref<XAddCard> sXAddCard;

    // Whether the guide is leading the player here to choose a leader. Any saved team ends that step, and the answer
    // may come before the tab bar has noticed.
    static bool IsGuidingToLeader();

    XAddCard() : CardPicker(Msg::EHero) {}

private:
    void OnCreated() override;
};

// Its sort button does nothing.
class XEquipRelic final : public CardPicker {
public:
    static inline Ref<XEquipRelic> sXEquipRelic;

    XEquipRelic() : CardPicker(Msg::EGear) {}

private:
    void OnCreated() override;
};
