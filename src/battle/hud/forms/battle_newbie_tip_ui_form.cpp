/*
 * Pages through the tips, with one function that sets the text, picture, counter and buttons for a
 * page. The right button moves on and closes the window from the last page, while the left one
 * leads back to the start. The same page index is used in every list, so they must all have an
 * entry for each page.
 */
#include <array>

#include "battle/hud/forms/battle_form.h"
#include "framework/framework.h"

// Two pages about level balls, which open in the first battle of the campaign.
class BattleNewbieTipUIForm final : public BattleForm {
public:
    void ListFields(Fields& fields) override {
        fields.Required(NAMED(mLeftBtn, mRightBtn, mRightBtnLabel, mCurPageLabel, mDes, mTipImage, mTipSpriteArry));
    }

private:
    // One caption for each page: page 0 offers NEXT and page 1 CONTINUE. A page added to mDesArry
    // needs a caption here too, as the index is not checked.
    static constexpr std::array mRightBtnStrArry{"NEXT", "CONTINUE"};
    // For a table whose rows leave the wording to the client.
    static constexpr std::array mDesArry{
        "Create Power Gems by matching five or more gems of the same color. \n\n The more gems in a match, the "
        "stronger the Power Gem you will Create",
        "Power Gems are extremely valuble in battle. Use a Power Gem in a match and your hero will attack all enemies "
        "at once and gain a massive boost in damage."};

    void OnCreated() override {
        // Going to page 0 equals one step back only while there are two pages.
        EventTriggerListener::Get(*mLeftBtn)->onClick.Add(this, [this] { ChangeTipPage(0); });
        EventTriggerListener::Get(*mRightBtn)->onClick.Add(this, &BattleNewbieTipUIForm::GoForward);
        ChangeTipPage(0);
    }

    void GoForward() {
        // On page 0, 1 < 2 turns the page; on page 1, 2 < 2 fails and the window closes.
        if (mCurPage + 1 < mDesArry.size()) {
            ChangeTipPage(mCurPage + 1);
        } else {
            CloseUIForm();
        }
    }

    void ChangeTipPage(size_t page) {
        Obrim::Translator& translator = Obrim::Translator::Instance();
        mCurPage = page;
        mLeftBtn->SetActive(page > 0);
        // The caption is passed both as the key and as the second argument, so it serves as its
        // own key.
        mRightBtnLabel->SetText(translator.GetText(mRightBtnStrArry[page], mRightBtnStrArry[page]));
        mCurPageLabel->SetText(Format("{0}/{1}", page + 1, mDesArry.size()));
        // The keys count from 0 and the counter above from 1: the page shown as 1/2 asks for
        // NEWBIEDES0.
        mDes->SetText(translator.GetText(Format("NEWBIEDES{0}", page), mDesArry[page]));
        // The pictures come from the layout, so their number is checked here: too few make at()
        // throw.
        mTipImage->SetSprite(mTipSpriteArry.at(page));
    }

    Ref<Node> mLeftBtn;
    Ref<Node> mRightBtn;
    Ref<Text> mRightBtnLabel;
    Ref<Text> mCurPageLabel;
    Ref<Text> mDes;
    Ref<Image> mTipImage;
    std::vector<SpritePtr> mTipSpriteArry;
    size_t mCurPage = 0;
};

REGISTER_COMPONENT(BattleNewbieTipUIForm);
