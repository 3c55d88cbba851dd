#include "net/x_update_required.h"

#include "engine/platform/device.h"

REGISTER_COMPONENT(XUpdateRequired);

void XUpdateRequired::ListFields(Fields& fields) {
    DialogForm::ListFields(fields);
    fields.Required(NAMED(mBtnUpdate));
}

void XUpdateRequired::OnCreated() {
    sXUpdateRequired = this;
    mBtnUpdate->mOnClick.Add(this, &XUpdateRequired::EventUpdate);
}

// The address is the server's, and the engine opens none but a web page's.
void XUpdateRequired::EventUpdate() {
    Engine::Device::OpenWebPage(mUpdateUrl);
}
