#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/engine.h"

// A sprite repeated over a rectangle that lies on the stage's floor. It fades out with distance, into whatever plain
// ground lies below it.
//
//     <TiledGround sprite="Images/Backgrounds/battle/road" rotation="90 0 0" size="24 600" tile="24 30" fade="200
//     400"/>
class TiledGround final : public Graphic {
public:
    void ListFields(Fields& fields) override {
        Graphic::ListFields(fields);
        fields.Required("sprite, tile, fade", mSprite, mTile, mFade);
    }

    // Its rows and their pieces are kept while the camera, the ground and its colour stay where they are.
    void Draw(Engine::Painter& painter) override {
        const Engine::Mat4& camera = Camera::Main()->GetNode().LocalToWorld();
        const Engine::Mat4& place = GetNode().LocalToWorld();
        const Rect area = GetNode().LocalRect();
        if (camera != mSeenFrom || place != mPlace || area != mArea || GetColor() != mColor) {
            std::tie(mSeenFrom, mPlace, mArea, mColor) = std::tuple(camera, place, area, GetColor());
            const glm::ivec2 count = glm::round(area.Size() / mTile);
            // While the camera swings this happens in every frame, so the rows keep their room.
            size_t rows = 0;
            for (int row = 0; row < count.y; ++row) rows += AddRow(rows, area.min + Vec2(0, mTile.y * row), count.x);
            mRows.resize(rows);
            mKeptRows.resize(rows);
        }
        const Engine::Paint paint{.sprite = mSprite.get(), .size = mTile * Vec2(1, KForeshortening)};
        for (size_t row = 0; row < mRows.size(); ++row) painter.DrawKeptQuads(paint, mRows[row], mKeptRows[row]);
    }

private:
    // The floor is seen at a shallow angle, and a raster with more lines than it gets on the screen would shimmer.
    static constexpr float KForeshortening = 0.16f;
    // What is nearer lies behind the board, and would need the largest rasters.
    static constexpr float KNearestDistance = 45;

    float DistanceAt(float y) const { return Camera::Main()->GetNode().ToLocal(GetNode().ToWorld({0, y, 0})).z; }

    Color ColorAt(float distance) const {
        return GetColor().WithAlpha(GetAlpha() * std::clamp((mFade.y - distance) / (mFade.y - mFade.x), 0.0f, 1.0f));
    }

    // Into the row of that index, unless it is too near to be seen; whether it was.
    bool AddRow(size_t index, Vec2 start, int tiles) {
        const float bottom = start.y;
        const float top = start.y + mTile.y;
        const float bottomDistance = DistanceAt(bottom);
        const float topDistance = DistanceAt(top);
        if (std::max(bottomDistance, topDistance) < KNearestDistance) return false;

        const Color low = ColorAt(bottomDistance);
        const Color high = ColorAt(topDistance);
        std::vector<Engine::Vertex>& corners = index < mRows.size() ? mRows[index] : mRows.emplace_back();
        corners.clear();
        for (int tile = 0; tile < tiles; ++tile) {
            const float left = start.x + mTile.x * tile;
            const float right = left + mTile.x;
            corners.insert(corners.end(), {{{left, bottom, 0}, {0, 0}, low},
                                           {{right, bottom, 0}, {1, 0}, low},
                                           {{right, top, 0}, {1, 1}, high},
                                           {{left, top, 0}, {0, 1}, high}});
        }
        return true;
    }

    SpritePtr mSprite;
    Vec2 mTile{1};
    // The distances from the camera at which it begins to fade and at which it is gone.
    Vec2 mFade{0, 1};

    Engine::Mat4 mSeenFrom{0};
    Engine::Mat4 mPlace{0};
    Rect mArea;
    Color mColor;
    std::vector<std::vector<Engine::Vertex>> mRows;
    std::vector<Engine::KeptQuads> mKeptRows;
};

REGISTER_WIDGET(TiledGround);
