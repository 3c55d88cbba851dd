#pragma once

#include <array>
#include <vector>

#include "framework/scenes/component_singleton.h"
#include "screens/campaign/map/custom_item.h"

// Lays the dots that trace the way from stage to stage. It lives under the root canvas for the run.
class XCampaignAni final : public Obrim::ComponentSingleton<XCampaignAni> {
public:
    void Init() override;

    // From the stage of this level to the next one: one dot after another, or with `speedUp` all at once.
    void CampaignAniByIndex(int index, bool speedUp);

    // The cells of the page that is being filled.
    std::vector<Ref<CustomItem>> mListTra;

private:
    // Where the dots lie between the middle of the won stage and the outline of the next.
    static constexpr std::array<float, 3> mPart{0.33f, 0.66f, 0.98f};
};

// One of those dots.
class CustomPoint final : public Component {
public:
    // Without `speedUp` it sparkles for a moment.
    void InitPoint(bool speedUp);

    void ListFields(Fields& fields) override { fields.Required(NAMED(mFx)); }

private:
    Ref<Node> mFx;
};
