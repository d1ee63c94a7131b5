/*
 * Draws small scenes with OpenGL ES and compares single pixels of the result. A test builds its
 * scene on the fixture's stage, and each check takes a new picture, so a scene can be changed
 * between two checks. The counters of the GPU show how much work the last picture took or how much
 * texture memory is held. Logged errors fail a test at its end unless the test has taken them out
 * of the log.
 */
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Shape.h"
#include "engine/display/TextureAtlas.h"
#include "engine/gpu/BitmapCodec.h"
#include "support/ColorMatchers.h"
#include "support/TestStage.h"

#include <GLES3/gl3.h>
#include <pugixml.hpp>

namespace qm {
namespace {

constexpr Color BLACK = 0x000000, WHITE = 0xFFFFFF, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;

Bitmap paint(int width, int height, const std::function<Color(int x, int y)>& colorAt) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.setPixel(x, y, colorAt(x, y));
        }
    }
    return bitmap;
}

/// Red and green above, blue and white below.
Bitmap quarters(int side) {
    return paint(side, side, [=](int x, int y) {
        return y < side / 2 ? (x < side / 2 ? RED : GREEN) : (x < side / 2 ? BLUE : WHITE);
    });
}

struct Drawing : testing::Test, TestStage {
    struct Sample {
        int x;
        int y;
        Color color;
    };

    // Takes one picture for all samples and names the position of each that differs. The OpenGL
    // error is read after drawing, so a faulty call fails the test even if the pixels are right.
    void expectPixels(std::initializer_list<Sample> samples) {
        const Bitmap shown = picture();
        for (const Sample& sample : samples) {
            EXPECT_THAT(shown.colorAt(sample.x, sample.y), IsColor(sample.color)) << sample.x << ", " << sample.y;
        }
        EXPECT_EQ(glGetError(), 0U);
    }

    void TearDown() override { EXPECT_THAT(logged.errors, testing::IsEmpty()); }

    Quad& addQuad(Sprite& parent, Rectangle area, Color color) {
        auto& quad = parent.add<Quad>(area.width, area.height, color);
        quad.setPosition(area.topLeft());
        return quad;
    }

    // A reference to the live counters: read them after the picture or frame they are meant for.
    const GpuStatistics& statistics = nativeStage.gpu().statistics();
};

TEST_F(Drawing, AFileIsShownUprightAtItsScaleWithCleanTransparency) {
    Bitmap bitmap = quarters(20);
    bitmap.setPixel(19, 19, WHITE, 0.5);
    bitmap.setPixel(18, 19, WHITE, 0);
    // With two pixels to a point on both sides, the 20 pixels of the file cover exactly the pixels
    // 10 to 29 from the position (5, 5).
    layer.setContentScaleFactor(2);
    stage.add<Image>(Texture::fromFile(BitmapCodec::encodePng(bitmap), 2)).setPosition(5, 5);
    // Half transparent white gives grey on black. The fully transparent white pixel must leave
    // black, without a trace of its hidden colour.
    expectPixels({{9, 9, BLACK}, {10, 10, RED}, {29, 10, GREEN}, {10, 29, BLUE}, {29, 29, 0x808080}, {28, 29, BLACK}});
}

TEST_F(Drawing, AnAtlasRestoresTrimmedMarginsAndPivots) {
    pugi::xml_document xml;
    // Sizes here are in pixels of a texture with scale 2. The green quarter becomes 10 by 10
    // points, inset by 5 and 10 in a frame of 20 by 30, with its pivot at the middle of the lower
    // edge.
    xml.load_string(R"(<TextureAtlas><SubTexture name="run1" x="20" y="0" width="20" height="20" frameX="-10"
        frameY="-20" frameWidth="40" frameHeight="60" pivotX="20" pivotY="60"/><SubTexture name="run0"/>
        <SubTexture name="slide"/></TextureAtlas>)");
    const TextureAtlas atlas(Texture::fromBitmap(quarters(40), 2), xml.first_child());
    const std::vector<Texture> frames = atlas.getTextures("run");
    ASSERT_EQ(frames.size(), 2U);
    // The frames come sorted by name, not in the order of the XML, so index 1 is run1.
    auto& image = stage.add<Image>(frames[1]);
    image.setPosition(50, 50);
    // The bounds include the trimmed margins: 50 - 10 = 40 and 50 - 30 = 20. The green pixels
    // start 5 and 10 further in.
    EXPECT_EQ(image.bounds(), (Rectangle{40, 20, 20, 30}));
    expectPixels({{45, 30, GREEN}, {54, 39, GREEN}, {44, 30, BLACK}, {45, 29, BLACK}, {54, 40, BLACK}});
}

TEST_F(Drawing, NineSlicesKeepTheirCapsAndTilesTheirSize) {
    auto& panel = stage.add<Image>(Texture::fromBitmap(paint(12, 12, [](int x, int y) {
        return std::min({x, y, 11 - x, 11 - y}) < 3 ? RED : GREEN;
    })));
    // The caps are 4 wide and the red border 3, so one green pixel belongs to each cap. At a width
    // of 90 the right cap starts at 86, green, and the border at 87; a stretched cap would move
    // that edge.
    panel.setScale9Grid(Rectangle{4, 4, 4, 4});
    panel.setSize(90, 40);
    auto& floor = stage.add<Image>(Texture::fromBitmap(quarters(10)));
    floor.setTiled(true);
    // 100 whole tiles lie to the left of the picture, so a tile starts exactly at 0. The width
    // ends at 23 and the height at 67, both inside a tile, which must be cut there and not
    // squeezed.
    floor.setPosition(-1000, 50);
    floor.setSize(1023, 17);
    expectPixels({{2, 20, RED}, {3, 20, GREEN}, {86, 36, GREEN}, {87, 36, RED}, {50, 37, RED}, {90, 20, BLACK}});
    expectPixels({{0, 50, RED}, {15, 50, GREEN}, {22, 66, BLUE}, {23, 66, BLACK}, {22, 67, BLACK}});
}

TEST_F(Drawing, BlendModesAreInheritedAndFadeWithAlpha) {
    nativeStage.setColor(0x808080);
    const BlendMode modes[] = {BlendMode::NORMAL, BlendMode::ADD, BlendMode::MULTIPLY};
    for (int index = 0; index < 3; ++index) {
        auto& group = stage.add<Sprite>();
        group.setBlendMode(modes[index]);
        group.setAlpha(0.5);
        addQuad(group, {index * 10.0, 0, 10, 10}, RED);
    }
    // Over grey 0x80, normal blending goes halfway to red, adding gives 0x80 + 0x80 capped at
    // 0xFF, and multiplying by a half faded red halves green and blue but keeps red.
    expectPixels({{5, 5, 0xC04040}, {15, 5, 0xFF8080}, {25, 5, 0x804040}});
}

TEST_F(Drawing, ClipsNestAndEndWithTheirSprite) {
    auto& outer = stage.add<Sprite>();
    outer.setPosition(10, 10);
    outer.setClipRect(Rectangle{0, 0, 30, 30});
    auto& inner = outer.add<Sprite>();
    // In picture coordinates this clip spans 30 to 130 across and -40 to 60 down. Cut with the
    // outer one, 10 to 40 both ways, it leaves 30 to 40 across and 10 to 40 down.
    inner.setClipRect(Rectangle{20, -50, 100, 100});
    addQuad(inner, {-100, -100, 300, 300}, RED);
    // Added to the stage after the clipped sprites, so it disappears if a clip stays on after its
    // sprite.
    addQuad(stage, {60, 60, 10, 10}, GREEN);
    expectPixels({{30, 10, RED}, {39, 39, RED}, {29, 20, BLACK}, {40, 20, BLACK}, {35, 9, BLACK}, {65, 65, GREEN}});
}

TEST_F(Drawing, ManyTexturesColourMatricesAndAdditiveQuadsShareADrawCall) {
    for (int index = 0; index < 20; ++index) {
        auto& image = stage.add<Image>(Texture::fromBitmap(Bitmap(4, 4, index * 10)));
        image.setX(index * 4);
        // On black, adding and normal blending give the same colour, so the expected pixels need
        // not tell them apart.
        image.setBlendMode(index % 2 == 0 ? BlendMode::ADD : BlendMode::NORMAL);
        if (index % 5 == 1) {
            image.setFilter({.colors = ColorMatrix::solid(index << 16)});
        }
    }
    const Bitmap shown = picture();
    for (int index = 0; index < 20; ++index) {
        EXPECT_EQ(shown.colorAt(index * 4, 0), static_cast<Color>(index % 5 == 1 ? index << 16 : index * 10));
    }
    // The blend mode changes at each image and the texture too, so three calls mean that neither
    // change starts a new one.
    EXPECT_EQ(statistics.drawCalls, 3);
}

TEST_F(Drawing, ColourMatricesNestAndLeaveAlphaAlone) {
    auto& group = stage.add<Sprite>();
    group.setFilter({.colors = ColorMatrix::brightness(0.25)});
    addQuad(group, {0, 0, 10, 10}, GREEN).setFilter({.colors = ColorMatrix::tint(RED)});
    addQuad(group, {10, 0, 10, 10}, RED).setAlpha(0.5);
    // The tint turns green into red by its brightness, about 0x95, and the group's matrix then
    // adds 0x40 to each channel. The red quad becomes 0xFF4040 and fades to half of that. Where
    // nothing is drawn, the brightening must not show.
    expectPixels({{5, 5, 0xD54040}, {15, 5, 0x802020}, {25, 5, BLACK}});
}

TEST_F(Drawing, AShadowKeepsItsDirectionAndIsRedrawnOnlyWhenTheContentChanges) {
    nativeStage.setColor(WHITE);
    auto& needle = stage.add<Sprite>();
    auto& quad = addQuad(needle, {-10, -10, 20, 30}, RED);
    needle.setPosition(30, 30);
    needle.setFilter({.shadow = DropShadow{.distance = 40, .angle = 0, .blur = 2}});
    // The quad covers 20 to 50 down, and its shadow lies 40 to the right of it. Rows 44 and 12
    // tell the long side below the pivot from the short one above.
    expectPixels({{30, 30, RED}, {70, 44, 0x808080}, {70, 12, WHITE}});
    EXPECT_THAT(picture().colorAt(80, 30), IsColorNear(0xC8C8C8, 16));

    needle.setRotation(PI);
    // Half a turn swaps the long and the short side, while the shadow stays on the right because
    // its angle belongs to the stage.
    expectPixels({{70, 16, 0x808080}, {70, 48, WHITE}});
    // Turning alone reuses the finished shadow; rendering it again would take further calls.
    EXPECT_EQ(statistics.drawCalls, 1);
    quad.setVisible(false);
    expectPixels({{70, 30, WHITE}});
}

TEST_F(Drawing, AFlattenedGroupFadesAsOnePicture) {
    auto& group = stage.add<Sprite>();
    addQuad(group, {0, 0, 20, 20}, RED);
    addQuad(group, {10, 0, 20, 20}, GREEN);
    group.setFilter({.flatten = true});
    group.setY(10);
    group.setAlpha(0.5);
    // In the overlap the green quad hides the red one before the group fades. Fading each quad by
    // itself would give 0x408000 there.
    expectPixels({{5, 15, 0x800000}, {15, 15, 0x008000}, {15, 5, BLACK}});
}

TEST_F(Drawing, ADistanceFieldIsSharpWithItsOutlineAndShadow) {
    // A disc of radius 8 in a field that spans 16 pixels.
    const Texture disc = Texture::fromBitmap(paint(32, 32, [](int x, int y) {
        // The value is one half on the edge and falls to zero 8 pixels outside it. The clamp keeps
        // distances beyond the field within a byte.
        const double value = 0.5 + (8 - std::hypot(x - 15.5, y - 15.5)) / 16;
        return static_cast<Color>(std::clamp(value, 0.0, 1.0) * 255) * 0x010101;
    }));
    auto& text = stage.add<QuadBatch>();
    text.addQuad(disc, {0, 0, 64, 64}, GREEN);
    text.setStyle(DistanceFieldStyle{.range = 16, .outline = {{.width = 6, .color = RED}}});
    // Drawn at twice its size, the disc ends at 32 + 16 = 48, and the outline reaches 6 further,
    // to 54.
    expectPixels({{46, 32, GREEN}, {49, 32, RED}, {52, 32, RED}, {55, 32, BLACK}});
    text.setStyle(DistanceFieldStyle{.range = 16, .outline = {{.width = 100, .color = RED}}});
    // An outline wider than the field stops where the field reaches zero. The corner is further
    // out than that, so it must stay empty instead of filling the quad.
    expectPixels({{60, 32, RED}, {1, 1, BLACK}});
    text.setStyle(DistanceFieldStyle{.range = 16, .shadow = {{.offset = {0, 10}, .color = BLUE}}});
    // The shadow's centre is at 42, so it reaches 58. At 46 the disc covers it, at 52 it shows
    // alone and at 60 it is over.
    expectPixels({{32, 46, GREEN}, {32, 52, 0x000080}, {32, 60, BLACK}});
}

TEST_F(Drawing, ShapesFillAndOutline) {
    const Point corners[] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    auto& shape = stage.add<Shape>();
    shape.fillPolygon(corners, GREEN, 0.5);
    shape.drawPolygon(corners, RED, 1, 2);
    // A line of width 2 lies half on each side of the edge at 10, so it covers pixel 9 but not 8.
    expectPixels({{30, 30, 0x008000}, {15, 45, 0x008000}, {9, 30, RED}, {8, 30, BLACK}});
}

TEST_F(Drawing, LayersStackAndTheStageAloneCanBePictured) {
    Stage2D behind(nativeStage, Stage2D::Surface::SHARED);
    // The layer behind has no turn of its own: it draws with the renderer of the front layer just
    // before that one does.
    behind.listen(layer.beforeDrawSignal, [&](Renderer& renderer) { behind.draw(renderer); });
    addQuad(behind.stage(), {0, 0, 30, 10}, RED);
    addQuad(stage, {0, 0, 20, 10}, GREEN);
    addQuad(nativeStage.pictures(), {0, 0, 10, 10}, BLUE);
    expectPixels({{5, 5, BLUE}, {15, 5, GREEN}, {25, 5, RED}});
    const Bitmap alone = layer.drawToBitmap().cropped(5, 5, 30, 1);
    EXPECT_EQ(alone.colorAt(0, 0), GREEN);
    // Offset by the crop, this is pixel 25, where the full picture shows the red of the layer
    // behind.
    EXPECT_EQ(alone.colorAt(20, 0), BLACK);
}

TEST_F(Drawing, EverythingComesBackAfterTheContextIsLost) {
    auto& image = stage.add<Image>(Texture::fromFile(BitmapCodec::encodePng(quarters(40))));
    image.setFilter({.blur = 3, .shadow = DropShadow{.color = WHITE}});
    const Bitmap before = picture();
    const std::size_t bytes = statistics.textureBytes;
    frame();
    loseContext();
    EXPECT_TRUE(frame());
    // Texture and filter results must be made again from what is kept outside the context, pixel
    // for pixel and without extra memory.
    EXPECT_EQ(picture().pixels, before.pixels);
    EXPECT_THAT(before.colorAt(20, 10), IsColorNear(0x708F00, 20));
    EXPECT_EQ(statistics.textureBytes, bytes);

    image.dispose();
    frame();
    // At least the 40 by 40 texture of four bytes a pixel must go; the filter's own surfaces may
    // free more.
    EXPECT_LE(statistics.textureBytes, bytes - 40 * 40 * 4);
}

TEST_F(Drawing, ADamagedPictureIsRefusedOrLoggedOnce) {
    EXPECT_THROW(Texture::fromFile(toBytes("not a picture")), std::runtime_error);
    Bytes file = BitmapCodec::encodePng(quarters(40));
    // The first half still has the header, so the texture is accepted and the damage shows when it
    // is drawn.
    file.resize(file.size() / 2);
    stage.add<Image>(Texture::fromFile(file));
    expectPixels({{5, 5, BLACK}});
    picture();
    // Two pictures were taken, yet one error is logged. The exchange also empties the log, which
    // the check at the end of the test requires.
    EXPECT_EQ(std::exchange(logged.errors, {}).size(), 1U);
}

} // namespace
} // namespace qm
