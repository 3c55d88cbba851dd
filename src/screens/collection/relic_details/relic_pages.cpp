// The pages of the relic details' carousel.

#include "cards/xitem.h"
#include "screens/collection/relic_details/xrelic_details.h"
#include "screens/common/pooled_page.h"
#include "screens/common/scroll_or_page_drags.h"

namespace {

// A page's content, which is the relic's card.
class XRelicDetailsItem final : public ScrollOrPageDrags {
public:
    // The index counts in PageRelics, the same list that sized the carousel. at() throws if the
    // list has since become shorter than the index.
    void ScrollCellIndex(int index) {
        mXItem->ExtractMethodRefreshRelicsInfo(XRelicDetails::sXRelicDetails->PageRelics().at(index));
    }

    void ListFields(Fields& fields) override { fields.Required(NAMED(mXItem)); }

private:
    Ref<XItem> mXItem;
};

class XRelicsDetailsPageItem final : public PooledPage<XRelicDetailsItem> {
public:
    XRelicsDetailsPageItem() : PooledPage("Prefabs/Main/XRelicDetailsItem") {}

private:
    void BindContent(XRelicDetailsItem& content) override { content.ScrollCellIndex(ItemID); }
    // Centring a page makes its relic the one that the details' text, forge and buttons act on, so
    // ItemID must be the same index that BindContent used.
    void OnContentCentred(XRelicDetailsItem&) override { XRelicDetails::sXRelicDetails->OnPageExchange(ItemID); }
};

}  // namespace

REGISTER_COMPONENT(XRelicDetailsItem);
REGISTER_COMPONENT(XRelicsDetailsPageItem);
