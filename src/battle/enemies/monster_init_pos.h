#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"

// Where the enemies of the first wave stand, for each size of a wave.
class MonsterInitPos final : public Component {
public:
    static constexpr int KLargestWave = 5;

    // The scene's, or else a new one.
    static Ref<MonsterInitPos> FindOrCreate();

    void ListFields(Fields& fields) override;

    // By the size of the wave, then by slot. The layout's points replace these.
    std::array<std::vector<Vec3>, KLargestWave + 1> KEnemyPosArry{{
        {},
        {{-84.63965f, -0.2299957f, 208.304f}},
        {{-83.5f, 0, 177}, {-96, 0, 177}},
        {{-82, 0, 177}, {-90, 0, 177}, {-98, 0, 177}},
        {{-80, 0, 177}, {-86, 0, 177}, {-94, 0, 177}, {-101, 0, 177}},
        {{-84.61f, 0, 175.5f}, {-96, 0, 175.5f}, {-80, 0, 177}, {-90, 0, 177}, {-101, 0, 177}},
    }};

private:
    void OnCreated() override;

    std::vector<Ref<Node>> g1, g2, g3, g4, g5;
};
