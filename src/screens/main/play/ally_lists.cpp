// The lists of the two ally panels. Each section has one line, and no line binds any data.

#include "screens/common/item_line.h"
#include "screens/common/section_ruler.h"

namespace {

class PrefabNameRulerOfExpedition final : public SectionRuler {
public:
    PrefabNameRulerOfExpedition() : SectionRuler({"Prefabs/Main/expeditionUpGrid", "Prefabs/Main/heroGrid"}) {}

private:
    std::vector<int> CountLines() override { return {1, 1}; }
};

class PrefabNameRulerOfSelectAlly final : public SectionRuler {
public:
    PrefabNameRulerOfSelectAlly()
        : SectionRuler({"Prefabs/Main/quickLoot", "Prefabs/Main/guildMembers", "Prefabs/Main/friends",
                        "Prefabs/Main/heroGrid"}) {}

private:
    std::vector<int> CountLines() override { return {1, 1, 1, 1}; }
};

class XItemLine_SelectAlly final : public XItemLine_Base {
public:
    XItemLine_SelectAlly() : XItemLine_Base(TType::ESelectAlly) {}
};

class XItemLine_ExpeditionSelectAlly final : public XItemLine_Base {
public:
    XItemLine_ExpeditionSelectAlly() : XItemLine_Base(TType::EExpeditionSelectAlly) {}
};

class XQuickLoot final : public FixedLine {};
class XExpeditionUpGrid final : public FixedLine {};

}  // namespace

REGISTER_COMPONENT(PrefabNameRulerOfExpedition);
REGISTER_COMPONENT(PrefabNameRulerOfSelectAlly);
REGISTER_COMPONENT(XItemLine_SelectAlly);
REGISTER_COMPONENT(XItemLine_ExpeditionSelectAlly);
REGISTER_COMPONENT(XQuickLoot);
REGISTER_COMPONENT(XExpeditionUpGrid);
