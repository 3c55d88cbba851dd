/*
 * Builds the board, finds its cells and deals new balls. Creation computes the sizes, makes the
 * cells and fills them; the first frame sets the drag limits and starts the idle state. Lookups
 * give null outside the board, so that callers can probe neighbours without checking the edges
 * themselves. Each deal draws from the battle's weights, less the types that would complete a run.
 */
#include "battle/board/grid_manager.h"

#include "battle/battle_flow.h"
#include "battle/units/hero_container.h"
#include "battle/units/hp_manager.h"
#include "framework/framework.h"
#include "player/xrole.h"

REGISTER_COMPONENT(GridManager);

void GridManager::ListFields(Fields& fields) {
    fields.Required(NAMED(mGridParent, mGridBGCom, mHeroContainer));
    fields.Optional(NAMED(mHp, KOffsetInPixelX));
}

void GridManager::OnCreated() {
    constexpr size_t KScratchRoom = 128;
    sInstance = this;
    _candidates.reserve(KScratchRoom);
    _changeList.reserve(KScratchRoom);
    // The sizes come first, since CreateGrid scales and places by them. All cells must exist
    // before the filling, which visits every one.
    LayOut();
    for (int y = 0; y < KCountY; ++y) {
        for (int x = 0; x < KCountX; ++x) CreateGrid(x, y);
    }
    FillElements();
    UINotificationCenter::Instance().AddEventHandler(NotificationMsg::ChangeWaveDone, this,
                                                     &GridManager::OnChangeWaveDone);
}

void GridManager::OnFirstFrame() {
    // A dragged ball is let go this far from its centre, short of the diagonal neighbour's.
    constexpr float KMostDragCells = 1.414f * 0.9f;
    constexpr float KMaxScale = 1.1f;
    // With cells of 100 units the limit is about 127, and the quarter is 25.
    KMostDragPixel = KGridSizeInPixel * KMostDragCells;
    KMostDragPixelQuarter = KGridSizeInPixel * 0.25f;
    // The difference makes a fully swollen ball 1.1 in scale, whatever the size of the cells.
    KAddScale = KMaxScale - KGridScale;

    mStartTimeSeconds = Time::Now();
    if (!mHp) XDebug::LogError("mHp is null");
    SetOptState(TOptState::EIdle);
}

void GridManager::OnDestroyed() {
    UINotificationCenter::Instance().RemoveEventHandlers(this);
}

void GridManager::LayOut() {
    constexpr float KPrefabGridSizeInPixel = 180;
    const Ref<Node> camera = Node::FindInScene("UICamera");
    if (!camera->Parent()->Get<Canvas>()) XDebug::LogError("UICamera 父容器必须是Canvas");
    mUICamera = camera->Get<Camera>();

    // Offsets of 10 and -10 both widen the board by 20.
    KWidthInPixel = Canvas::KReferenceResolution.x + 2 * std::abs(KOffsetInPixelX);
    KGridSizeInPixel = KWidthInPixel / KCountX;
    KHeightInPixel = KGridSizeInPixel * KCountY;
    // The cell prefab is 180 units wide, so cells of 90 get scale 0.5.
    KGridScale = KGridSizeInPixel / KPrefabGridSizeInPixel;
}

void GridManager::CreateGrid(int x, int y) {
    const int index = IndexOfGrid(x, y);
    // Measured from the middle of the board. With cells of 100, cell (0, 0) lies at (-300, -200)
    // and cell (3, 2) at the origin.
    const Vec3 centre((Vec2(x, y) + 0.5f) * KGridSizeInPixel - Vec2(KWidthInPixel, KHeightInPixel) * 0.5f, 0);

    const Ref<OneGrid> grid = BundleMgr::LoadBundleAsset<OneGrid>("Prefabs/Battle/Grid", mGridParent);
    grid->GetNode().SetLocalScale(KGridScale);
    grid->GetNode().SetLocalPosition(centre);
    grid->InitGridItem(x, y, *this);
    mGrids[index] = grid;

    // The rows are of odd length, so the index's parity gives a chequer.
    BundleMgr::LoadBundleAsset(Format("Prefabs/Battle/GridBG{0}", index % 2), mGridBGCom)->SetLocalPosition(centre);
}

// ---- Finding cells

Ref<OneGrid> GridManager::Grid(int index) const {
    return index >= 0 && index < KGridNums ? mGrids[index] : nullptr;
}

Ref<OneGrid> GridManager::Grid(int x, int y) const {
    // Both coordinates are checked, as x = 7 in row 0 would otherwise give index 7, the first cell
    // of row 1.
    return x >= 0 && x < KCountX && y >= 0 && y < KCountY ? mGrids[IndexOfGrid(x, y)] : nullptr;
}

Ref<OneGrid> GridManager::Grid(int dir, int dirValue, int otherDir, int otherDirValue) const {
    if (dir == 0 && otherDir == 1) return Grid(dirValue, otherDirValue);
    // Grid(1, 4, 0, 2) is the cell at x = 2, y = 4.
    if (dir == 1 && otherDir == 0) return Grid(otherDirValue, dirValue);
    XDebug::LogError("Direction error in _CheckDir");
    return nullptr;
}

std::vector<GridList> GridManager::Lines() const {
    std::vector<GridList> lines;
    // First 7 columns of 5 cells, then 5 rows of 7, so every cell is in two lines.
    for (const int fixed : {0, 1}) {
        const int walked = 1 - fixed;
        for (int line = 0; line < KCountXY[fixed]; ++line) {
            GridList& cells = lines.emplace_back();
            for (int step = 0; step < KCountXY[walked]; ++step) cells.push_back(Grid(fixed, line, walked, step));
        }
    }
    return lines;
}

bool GridManager::HasType(GridXY place, int type) const {
    const Ref<OneGrid> grid = Grid(place);
    return grid && grid->Type() == type;
}

// ---- New balls

const GameRules::BallWeights& GridManager::ElementRandWeight() {
    // Chosen at the first deal and kept for the board's life. The newbie campaign takes precedence
    // over an opening battle.
    if (_mElementRandWeight) return *_mElementRandWeight;
    if (BattleFlow::IsNewbieCampaign()) return _mElementRandWeight.emplace(GameRules::KBallRandomWeightFirst);
    const bool isEasy = GameRules::IsOpeningBattle(XRole::instance()->mCurBattleID);
    return _mElementRandWeight.emplace(isEasy ? GameRules::KBallRandomWeightEasy : GameRules::KBallRandomWeightNormal);
}

void GridManager::FillElements() {
    for (const Ref<OneGrid>& grid : mGrids) {
        if (grid->IsEmpty()) FillElements(grid->mIndex);
    }
}

void GridManager::FillElements(int index) {
    const Ref<OneGrid> grid = Grid(index);
    if (!grid) return XDebug::LogError("FillElements error");

    // A copy, because the exclusion zeroes entries that the next cell needs again.
    GameRules::BallWeights weights = ElementRandWeight();
    ExclusiveElementInWeights(index, weights);
    const int type = Obrim::XMath::GetRandomIndex(weights, KElementCount);
    // A negative index means that no type was drawn, and the cell is left as it was.
    if (type < 0) return XDebug::LogError("cant make new element");
    grid->SetType(type);
}

void GridManager::ExclusiveElementInWeights(int index, GameRules::BallWeights& weights) const {
    // The pairs of steps from a place that form a run with it.
    constexpr std::array<std::pair<int, int>, 3> KPairs{{{-2, -1}, {-1, 1}, {1, 2}}};
    const GridXY place = mGrids[index]->mGridXY;
    // For the cell at x = 3, the pairs along its row are x = 1 and 2, 2 and 4, 4 and 5. The same
    // follows along its column.
    for (const GridXY step : {GridXY(1, 0), GridXY(0, 1)}) {
        for (const auto& [first, second] : KPairs) {
            ExclusiveElementInWeights(Grid(place + step * first), Grid(place + step * second), weights);
        }
    }
}

void GridManager::ExclusiveElementInWeights(const OneGrid* first, const OneGrid* second,
                                            GameRules::BallWeights& weights) {
    // Two neighbours of type 2 take type 2 out of the draw. Pairs that reach over the edge arrive
    // with a null and exclude nothing.
    if (first && second && !first->IsEmpty() && first->Type() == second->Type()) weights.at(first->Type()) = 0;
}
