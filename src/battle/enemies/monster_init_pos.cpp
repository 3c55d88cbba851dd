/*
 * Finds the layout in the scene or loads it, and on creation overwrites the default standing
 * places with its nodes' positions.
 */
#include "battle/enemies/monster_init_pos.h"

#include "framework/resources/bundle_mgr.h"

REGISTER_COMPONENT(MonsterInitPos);

Ref<MonsterInitPos> MonsterInitPos::FindOrCreate() {
    const Ref<Node> node = Node::FindInScene("MonsterInitPos");
    return node ? node->Get<MonsterInitPos>()
                : BundleMgr::LoadBundleAsset<MonsterInitPos>("Prefabs/Battle/MonsterInitPos");
}

void MonsterInitPos::ListFields(Fields& fields) {
    fields.Optional(NAMED(g1, g2, g3, g4, g5));
}

void MonsterInitPos::OnCreated() {
    size_t waveSize = 0;
    for (const std::vector<Ref<Node>>& points : {g1, g2, g3, g4, g5}) {
        // The increment comes first, so row 0 is skipped: g1 fills row 1 and g5 fills row 5.
        std::vector<Vec3>& row = KEnemyPosArry[++waveSize];
        // The shorter list sets the limit: two nodes in g3 replace slots 0 and 1, and slot 2 keeps
        // its default.
        for (size_t slot = 0; slot < std::min(row.size(), points.size()); ++slot) row[slot] = points[slot]->Position();
    }
}
