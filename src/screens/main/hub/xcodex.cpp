/*
 * Refills the codex list only when its dirty flag is up, and lowers the flag in the same step, so
 * further refreshes leave the list alone until it is raised again.
 */
#include "screens/main/hub/xcodex.h"

#include "framework/util/data_dirty.h"
#include "screens/common/item_line.h"
#include "screens/common/section_ruler.h"

namespace {

class XItemLine_Codex final : public XItemLine_Base {
public:
    XItemLine_Codex() : XItemLine_Base(TType::ECodex) {}
};

}  // namespace

REGISTER_COMPONENT(XCodex);
REGISTER_COMPONENT(XItemLine_Codex);

void XCodex::ListFields(Fields& fields) {
    fields.Required(NAMED(mLVS));
}

void XCodex::RefreshInterfaceInfo() {
    if (std::exchange(*DataDirty::CodexDirgy, false)) RecountAndRefill(*mLVS);
}
