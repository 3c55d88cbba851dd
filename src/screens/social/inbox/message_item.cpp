// A plain list of the held mails by id, for looking into the inbox. No screen shows it.

#include "framework/framework.h"
#include "player/xrole.h"
#include "screens/common/section_ruler.h"
#include "ui/lists/scroll_cell.h"

namespace {

// Lists one line per held mail in a single section. The ruler reports the number of lines, the
// list asks each line to show an index, and the line writes the id of the mail at that place.
class MessageItem final : public Component, public IScrollCell {
public:
    void ScrollCellIndex(int index) override {
        const std::vector<MailPtr>& mails = XRole::instance()->mMails;
        GetNode().SetName("Cell " + ToText(index));
        XDebug::Log("XRole.instance.mMails length:" + ToText(mails.size()));
        // An index past the held mails gives an empty text instead of reading beyond the vector.
        mDes->SetText(index < std::ssize(mails) ? ToText(mails[index]->id()) : "");
    }

    void ListFields(Fields& fields) override { fields.Required(NAMED(mDes)); }

private:
    Ref<Text> mDes;
};

class PrefabNameRulerOfMessage final : public SectionRuler {
public:
    PrefabNameRulerOfMessage() : SectionRuler({"Prefabs/Main/MessageItem"}) {}

private:
    // Counts the mails actually held, not GetMailCount as the inbox page does.
    std::vector<int> CountLines() override { return {static_cast<int>(XRole::instance()->mMails.size())}; }
};

}  // namespace

REGISTER_COMPONENT(MessageItem);
REGISTER_COMPONENT(PrefabNameRulerOfMessage);
