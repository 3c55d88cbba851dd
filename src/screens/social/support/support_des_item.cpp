/*
 * Gives a header line its caption and its number according to the section its index falls in. Both
 * texts are set on each call, so a reused cell keeps nothing of its former section.
 */
#include "framework/text/translator.h"
#include "screens/social/support/ruler_of_support.h"
#include "ui/lists/scroll_cell.h"

namespace {

// The header line of a section of supporters, which tells what those supporters get for their help.
class SupportDesItem final : public Component, public IScrollCell {
public:
    void ScrollCellIndex(int index) override {
        // The index counts the lines of all sections, and a header can be taken away with a count
        // of 0, so only the provider can tell which section a line belongs to.
        switch (GetNode().GetInParents<SectionRuleProvider>()->GetPartIndex(index)) {
            case PrefabNameRulerOfSupport::ScrollSeperator1230: return Show("FRIENDS_GET", "Friends get", KFriendShare);
            case PrefabNameRulerOfSupport::ScrollSeperator1231:
                return Show("GUILD_MEMBERS_GET", "Guild members get", KMemberShare);
            default: return Show("ADVENTURERS_GET", "Adventurers get", KAdventurerShare);
        }
    }

    void ListFields(Fields& fields) override { fields.Required(NAMED(mDes, mNum)); }

private:
    static constexpr int KFriendShare = 20;
    static constexpr int KMemberShare = 30;
    static constexpr int KAdventurerShare = 10;

    void Show(std::string_view key, std::string_view english, int share) {
        mDes->SetText(Obrim::Translator::Get(key, english));
        mNum->SetText(std::to_string(share));
    }

    Ref<Text> mDes;
    Ref<Text> mNum;
};

}  // namespace

REGISTER_COMPONENT(SupportDesItem);
