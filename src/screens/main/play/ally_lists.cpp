// The lists of the two ally panels. Each section has one line, and no line binds any data.

#include "screens/common/item_line.h"
#include "screens/common/section_ruler.h"

namespace {

class AllyRuler : public SectionRuler {
protected:
    explicit AllyRuler(std::vector<std::string> templates) : SectionRuler(std::move(templates)) {}

private:
    std::vector<int> CountLines() override { return std::vector<int>(mPartPrefabName.size(), 1); }
    // No screen refreshes these lists, so the ruler fills its own.
    void OnFirstFrame() override { ScrollRect()->RefillCells(); }
};

class PrefabNameRulerOfExpedition final : public AllyRuler {
public:
    PrefabNameRulerOfExpedition() : AllyRuler({"Prefabs/Main/expeditionUpGrid", "Prefabs/Main/heroGrid"}) {}
};

class PrefabNameRulerOfSelectAlly final : public AllyRuler {
public:
    PrefabNameRulerOfSelectAlly()
        : AllyRuler({"Prefabs/Main/quickLoot", "Prefabs/Main/guildMembers", "Prefabs/Main/friends",
                     "Prefabs/Main/heroGrid"}) {}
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
