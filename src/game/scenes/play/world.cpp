/*
 * Lays out the meadow once, in the group's own coordinates, and derives from it the bounds for
 * scrolling and for the enemies. Tiles go in first, then decor, then the stone border, so that
 * each lies over the one before. After that nothing here moves: the scroll shifts the whole group,
 * and limits follows its position.
 */
#include "game/scenes/play/world.h"

#include "engine/display/image.h"

namespace game {
namespace {

using engine::Image;

/// The bounds are given for the centre of one tile, which starts this far from the centre of the screen.
constexpr Vec2 referenceTile{-255, -255};
constexpr Rect referenceBounds{.left = -700, .top = -280, .right = 1100, .bottom = 520};

struct TileRow {
    double y;
    double edgeX;
};

// From the centre of the screen. Neighbours overlap, so that no seam opens between them.
constexpr std::array tileRows{TileRow{-255, 1529}, TileRow{-1020, 1531}, TileRow{-511, 1531}, TileRow{255, 1529},
                              TileRow{511, 1531}};
// The columns are 510 apart and the tiles 512 wide, so neighbours share 2 points.
constexpr std::array tileColumns{-1275.0, -765.0, -255.0, 255.0, 765.0, 1275.0};

struct Decor {
    const char* file;
    Vec2 size;
    Vec2 offset;
};

constexpr std::array decor{
    Decor{"assets/images/lake.png", {220, 85}, {435, 84}},
    Decor{"assets/images/dot.png", {192, 95}, {-389, 94}},
    Decor{"assets/images/bush_1.png", {124, 93}, {-253, -94}},
    Decor{"assets/images/bush_2.png", {70, 64}, {135, -65}},
    Decor{"assets/images/bush_3.png", {30, 20}, {40, -11}},
    Decor{"assets/images/decor_1.png", {479, 338}, {114.75, -339}},
    Decor{"assets/images/lake.png", {220, 85}, {-665, -213.5}},
};

}  // namespace

// The border works out at x from cx - 956.5 to cx + 1015 and y from -223.6 to 728. Only the x
// values follow the screen's centre.
World::World(engine::Stage& stage, const ScreenEdges& edges)
    : Group(stage),
      centre(edges.centre()),
      border{.left = edges.cx - referenceBounds.right / 1.15,
             .top = -0.43 * referenceBounds.bottom,
             .right = edges.cx - 1.45 * referenceBounds.left,
             .bottom = -2.6 * referenceBounds.top}
{
    addTiles();
    addDecor();
    addStones(edges);
}

// Moves the border by the world's present position, so a result holds only until the next scroll.
// Note that topLimit takes the greater y, 728 for an unmoved world, and bottomLimit the lesser,
// -223.6.
WorldLimits World::limits() const
{
    return {.topLimit = border.bottom + position.y,
            .bottomLimit = border.top + position.y,
            .leftLimit = border.left + position.x,
            .rightLimit = border.right + position.x};
}

// Turns bounds for the reference tile into bounds for the group's position by taking away where
// that tile starts. With the centre at (500, 300) the tile starts at (245, 45), so x may run from
// -945 to 855 and y from -325 to 475.
Rect World::scrollBounds() const
{
    return Rect::at(referenceBounds.topLeft() - (centre + referenceTile), referenceBounds.size());
}

void World::addTiles()
{
    for (const TileRow& row : tileRows)
        for (const double x : tileColumns)
            add<Image>("assets/images/land.png", Vec2{512, 512}, centre + Vec2{x, row.y});
    // The edge pieces come after the full tiles and lie over them: the outer column ends at 1275 +
    // 256 = 1531, while a piece at 1529 begins at 1401.
    for (const TileRow& row : tileRows) {
        add<Image>("assets/images/landel.png", Vec2{256, 512}, centre + Vec2{-row.edgeX, row.y});
        add<Image>("assets/images/lander.png", Vec2{256, 512}, centre + Vec2{row.edgeX, row.y});
    }
}

void World::addDecor()
{
    for (const Decor& piece : decor)
        add<Image>(piece.file, piece.size, centre + piece.offset);
}

void World::addStones(const ScreenEdges& edges)
{
    // Enough stones for about three screens and four to spare: a length of 1000 gives 30 + 4 = 34.
    const auto stonesFor = [](double contentLength) {
        return static_cast<int>(std::ceil(3 * contentLength / 100)) + 4;
    };
    for (const double y : {border.bottom, border.top})
        for (int i = 0; i < stonesFor(edges.contentWidth); ++i)
            add<Image>("assets/images/stone.png", Vec2{101, 60}, Vec2{-1049.5 + 101 * i, y});
    // These stones are 101 tall and set 111 apart, which leaves gaps of 10, whereas those in the
    // rows above touch.
    for (const double x : {border.left, border.right})
        for (int i = 0; i < stonesFor(edges.contentHeight); ++i)
            add<Image>("assets/images/stonev.png", Vec2{60, 101}, Vec2{x, -499.5 + 111 * i});
}

}  // namespace game
