#include "ui/lists/scroll_cell.h"

namespace {

// The gap above a section, which its heading rides on. It takes the name "Cell " and its index, for screens to find.
class SeparatorLine final : public Component, public IScrollCell {
public:
    void ScrollCellIndex(int index) override { GetNode().SetName("Cell " + std::to_string(index)); }
};

}  // namespace

REGISTER_COMPONENT(SeparatorLine);
