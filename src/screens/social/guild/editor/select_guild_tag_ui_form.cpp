/*
 * Lays the guild emblems out in lines of four and reports the one tapped. The ruler turns the size
 * of the emblem atlas into a number of lines, and each line works out from its own index which
 * emblems it holds. Both load the same atlas, so the lines and the emblems agree. A tap closes the
 * form and posts SelectGuildTag with the emblem's number, counted from 0.
 */
#include "screens/social/guild/editor/select_guild_tag_ui_form.h"

#include "data/x_consts.h"
#include "screens/common/section_ruler.h"
#include "screens/social/guild/common/guild_painting.h"
#include "ui/lists/scroll_cell.h"
#include "ui/ui.h"

namespace {

class PrefabNameRulerOfGuildTag final : public SectionRuler {
public:
    // Emblems on a line.
    static constexpr int mTagLineCount = 4;

    PrefabNameRulerOfGuildTag() : SectionRuler({"Prefabs/Main/SelectGuildTagItem"}) {}

private:
    void OnCreated() override {
        SectionRuler::OnCreated();
        mTagCounts = Engine::LoadAtlas(XConsts::SpriteAtlas_GuildTags).size();
    }

    std::vector<int> CountLines() override { return {LinesFor(mTagCounts, mTagLineCount)}; }

    size_t mTagCounts = 0;
};

// One line of emblems.
class SelectGuildTagItem final : public Component, public IScrollCell {
public:
    void ScrollCellIndex(int index) override {
        mCurIndex = index;
        for (int place = 0; place < PrefabNameRulerOfGuildTag::mTagLineCount; ++place) {
            const bool exists = EmblemAt(place) < std::ssize(mGuildTagSprites);
            mTagBtn[place]->SetActive(exists);
            if (exists) mTagIcon[place]->SetSprite(Guild::IconOf(EmblemAt(place)));
        }
    }

    void ListFields(Fields& fields) override { fields.Required(NAMED(mTagIcon, mTagBtn)); }

private:
    void OnCreated() override {
        mGuildTagSprites = Engine::LoadAtlas(XConsts::SpriteAtlas_GuildTags);
        for (int place = 0; place < PrefabNameRulerOfGuildTag::mTagLineCount; ++place) {
            // The emblem is worked out at the tap and not here, because mCurIndex changes whenever
            // the line is bound to another index.
            mTagBtn[place]->mOnClick.Add(this, [this, place] { Choose(EmblemAt(place)); });
        }
    }

    int EmblemAt(int place) const { return mCurIndex * PrefabNameRulerOfGuildTag::mTagLineCount + place; }

    // The picker closes first, so that the window below it is listening.
    void Choose(int emblem) {
        Windowing::CloseForm<SelectGuildTagUIForm>();
        UINotificationCenter::Instance().PostNotification(NotificationMsg::SelectGuildTag, this,
                                                          SelectGuildTag(emblem));
    }

    int mCurIndex = -1;
    std::vector<SpritePtr> mGuildTagSprites;
    std::vector<Ref<Image>> mTagIcon;
    std::vector<Ref<Button>> mTagBtn;
};

}  // namespace

REGISTER_COMPONENT(PrefabNameRulerOfGuildTag);
REGISTER_COMPONENT(SelectGuildTagItem);
REGISTER_COMPONENT(SelectGuildTagUIForm);

void SelectGuildTagUIForm::ListFields(Fields& fields) {
    fields.Required(NAMED(mCloseBtn, mVerticalRecyclingList));
}

void SelectGuildTagUIForm::OnCreated() {
    mCloseBtn->mOnClick.Add(this, &SelectGuildTagUIForm::CloseUIForm);
}
