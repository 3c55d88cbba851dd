#include "player/xrole.h"
#include "screens/social/profile/xplayer_profile.h"
#include "ui/lists/scroll_cell.h"
#include "ui/ui.h"

namespace {

// The first line of the friends page. It opens the profile of the player whose name is typed.
class SeachFriendItem final : public FixedLine {
public:
    void ListFields(Fields& fields) override { fields.Required(NAMED(mInout, mSeachBtn, mSeachDes)); }

private:
    void OnCreated() override {
        mSeachBtn->mOnClick.Add(this, &SeachFriendItem::Search);
        mInout->mOnSubmit.Add(this, &SeachFriendItem::Search);
    }

    // The line outlives a rename.
    void OnShown() override {
        mSeachDes->SetText(LM::Format("ADD_FRIEND_PROMPT", Text::Literal(XRole::instance()->RoleInfo()->name())));
    }

    void Search() {
        constexpr int64_t KByName = -1;
        XRole::instance()->ReqOtherRoleInfo(KByName, mInout->GetText(), [](const Msg::OtherRoleInfoA& answer) {
            Windowing::ShowForm<XPlayerProfile>()->InitUIForm(answer.roleinfo());
        });
    }

    Ref<TextInput> mInout;
    Ref<Button> mSeachBtn;
    Ref<Text> mSeachDes;
};

}  // namespace

REGISTER_COMPONENT(SeachFriendItem);
