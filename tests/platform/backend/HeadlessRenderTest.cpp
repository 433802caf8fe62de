/*
 * Draws small scenes on a surface without a window and checks chosen pixels, the render list and
 * the frame, shadow and texture counters. Tests put display objects on the stage of a
 * HeadlessBackend, then either call renderFrame themselves or attach the back end to a virtual
 * loop and advance its time. A pixel has to be read after the frame that should have changed it,
 * because the surface keeps the last frame drawn. Colours are compared through near, which allows
 * a small difference for rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/backend/SdlRenderer.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "platform/native/NativeSprite.h"
#include "platform/native/TextInput.h"
#include "platform/ui/Theme.h"
#include "support/PixelCheck.h"
#include "support/Screenshots.h"
#include "support/VirtualLoop.h"

namespace tarsel {
namespace {

using test::near;

// 4 x 2 pixels: red, green | blue, white on the top row; the bottom row is the same.
std::shared_ptr<Texture> fourColours() {
    const uint8_t row[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::vector<uint8_t> px(row, row + 16);
    // The second copy of the row makes the 4 x 2 x 4 = 32 bytes that the texture size calls for.
    px.insert(px.end(), row, row + 16);
    return Texture::fromPixels(4, 2, px);
}

TEST(HeadlessRender, TintedQuadAndTintedImage) {
    HeadlessBackend hb(64, 64, HeadlessDrawing::SOFTWARE, 0x000000);
    auto q = std::make_shared<Quad>(20, 20, 0x3366CC);
    q->setX(5);
    q->setY(5);
    // One white pixel stretched to 10 x 10, so the colour seen comes from the tint alone.
    auto img = std::make_shared<Image>(Texture::fromColor(1, 1, 0xFFFFFF));
    img->setColor(0x00FF00);
    img->setX(30);
    img->setY(30);
    img->setWidth(10);
    img->setHeight(10);
    hb.stage()->addChild(q);
    hb.stage()->addChild(img);
    hb.renderFrame();
    // The quad covers 5 to 24 on both axes and the image 30 to 39, so each object has one point
    // inside it and one just outside.
    EXPECT_TRUE(near(hb.pixel(10, 10), 0x3366CC));
    EXPECT_TRUE(near(hb.pixel(2, 2), 0x000000));
    EXPECT_TRUE(near(hb.pixel(35, 35), 0x00FF00));
    EXPECT_TRUE(near(hb.pixel(45, 45), 0x000000));
}

TEST(HeadlessRender, AtlasSubTextureShowsOnlyItsRegion) {
    HeadlessBackend hb(64, 64, HeadlessDrawing::SOFTWARE, 0x000000);
    TextureAtlas atlas(fourColours(), R"(<TextureAtlas imagePath="a.png">
        <SubTexture name="blue" x="2" y="0" width="1" height="2"/>
        <SubTexture name="green" x="1" y="0" width="1" height="2"/></TextureAtlas>)");
    auto img = std::make_shared<Image>(atlas.getTexture("blue"));
    // The region is one texel wide and has green and white beside it in the atlas. Smoothing could
    // mix those into the blue when it is stretched to 20 pixels.
    img->setSmoothing(false);
    img->setWidth(20);
    img->setHeight(20);
    auto img2 = std::make_shared<Image>(atlas.getTexture("green"));
    img2->setSmoothing(false);
    img2->setX(30);
    // Turns the 1 x 2 region into 10 x 20 pixels at x 30 to 39, which takes in the point (35, 10).
    img2->setScale(10);
    hb.stage()->addChild(img);
    hb.stage()->addChild(img2);
    hb.renderFrame();
    // The points near the two corners are where colour from a neighbouring region would show
    // first.
    for (auto [x, y] : {std::pair{1, 1}, {10, 10}, {18, 18}})
        EXPECT_TRUE(near(hb.pixel(x, y), 0x0000FF)) << x;
    EXPECT_TRUE(near(hb.pixel(35, 10), 0x00FF00));
}

TEST(HeadlessRender, AlphaBlendsOverWhatIsBelow) {
    HeadlessBackend hb(32, 32, HeadlessDrawing::SOFTWARE, 0x000000);
    struct Case {
        double alpha;
        uint32_t expected;
    };
    // White at half alpha over black is 127.5, about 0x80; at a quarter it is 63.75, about 0x40.
    const Case cases[] = {{1, 0xFFFFFF}, {0.5, 0x808080}, {0.25, 0x404040}, {0, 0x000000}};
    auto q = std::make_shared<Quad>(32, 32, 0xFFFFFF);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(q);
    hb.stage()->addChild(holder);
    for (const auto& c : cases) {
        // Splits the wanted alpha between parent and child so that their product is the case's
        // value. For 0.25 the holder gets 0.5 and the quad 0.5; for 1 the doubled value is capped
        // and both get 1.
        holder->setAlpha(c.alpha * 2 > 1 ? 1 : c.alpha * 2);
        q->setAlpha(c.alpha * 2 > 1 ? c.alpha : 0.5);  // alpha multiplies down the tree
        // The same surface serves all cases, so each frame has to start from the stage colour.
        // White at 0.25 over the 0x808080 of the frame before would give about 0xA0A0A0 instead of
        // 0x404040.
        hb.renderFrame();
        EXPECT_TRUE(near(hb.pixel(16, 16), c.expected)) << c.alpha;
    }
}

TEST(HeadlessRender, ClipRectangleCutsChildren) {
    HeadlessBackend hb(64, 64, HeadlessDrawing::SOFTWARE, 0x000000);
    auto panel = std::make_shared<Sprite>();
    panel->setX(10);
    panel->setY(10);
    // The rectangle is in the panel's own coordinates; with the panel at (10, 10) it covers x 10
    // to 30 and y 10 to 20 on the stage.
    panel->setClipRect(Rectangle{0, 0, 20, 10});
    auto inner = std::make_shared<Sprite>();
    inner->setClipRect(Rectangle{5, 0, 100, 100});  // nested clips intersect
    inner->addChild(std::make_shared<Quad>(60, 60, 0xFF0000));
    panel->addChild(inner);
    hb.stage()->addChild(panel);
    hb.renderFrame();
    EXPECT_TRUE(near(hb.pixel(20, 15), 0xFF0000));
    EXPECT_TRUE(near(hb.pixel(12, 15), 0x000000));  // left of the inner clip
    EXPECT_TRUE(near(hb.pixel(20, 25), 0x000000));  // below the outer clip
    EXPECT_TRUE(near(hb.pixel(35, 15), 0x000000));  // right of the outer clip
    const RenderList& rl = hb.stage()->renderList();
    // Stops the test here if the list is empty, since commands[0] is read next.
    ASSERT_EQ(rl.size(), 1u);
    EXPECT_TRUE(rl.commands[0].hasClip);
    // The clip is stored in stage coordinates. The inner one starts at x 10 + 5 = 15 and the outer
    // one ends at x 30 and y 20, which leaves 15 x 10 at (15, 10).
    EXPECT_EQ(rl.commands[0].clip, (Rectangle{15, 10, 15, 10}));
}

TEST(HeadlessRender, ScaleNineKeepsCornersAndTilesRepeat) {
    HeadlessBackend hb(64, 64, HeadlessDrawing::SOFTWARE, 0x000000);
    // 3 x 3: red corners, green edges, blue centre.
    std::vector<uint8_t> px;
    const uint32_t cells[9] = {0xFF0000, 0x00FF00, 0xFF0000, 0x00FF00, 0x0000FF,
                               0x00FF00, 0xFF0000, 0x00FF00, 0xFF0000};
    for (uint32_t c : cells)
        px.insert(px.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255});
    auto img = std::make_shared<Image>(Texture::fromPixels(3, 3, px));
    img->setSmoothing(false);
    // The grid names the middle cell, which leaves a border one pixel wide. At 30 x 30 the corners
    // stay 1 x 1, the edges become 28 long and the centre 28 x 28, so (15, 0) is green and (15,
    // 15) blue.
    img->setScale9Grid(Rectangle{1, 1, 1, 1});
    img->setWidth(30);
    img->setHeight(30);
    EXPECT_DOUBLE_EQ(img->scaleX(), 1);  // the grid resizes instead of scaling
    hb.stage()->addChild(img);
    hb.renderFrame();
    // One command for each of the 3 x 3 parts.
    EXPECT_EQ(hb.stage()->renderList().size(), 9u);
    EXPECT_TRUE(near(hb.pixel(0, 0), 0xFF0000));
    EXPECT_TRUE(near(hb.pixel(29, 29), 0xFF0000));
    EXPECT_TRUE(near(hb.pixel(15, 0), 0x00FF00));
    EXPECT_TRUE(near(hb.pixel(15, 15), 0x0000FF));

    // An empty rectangle makes the whole 3 x 3 texture the tile. Tiles start at x 0, 3 and 6, and
    // the last one is cut to one pixel. Were the picture stretched to 7 pixels instead, x 3 would
    // fall in the green middle column, so red there proves the repeat.
    img->setTileGrid(Rectangle{});
    img->setWidth(7);
    img->setHeight(3);
    hb.renderFrame();
    EXPECT_EQ(hb.stage()->renderList().size(), 3u);  // 3 + 3 + a third of a tile
    EXPECT_TRUE(near(hb.pixel(3, 0), 0xFF0000));     // the second tile starts again
    EXPECT_TRUE(near(hb.pixel(6, 0), 0xFF0000));
}

TEST(HeadlessRender, ColourMatrixAndDropShadow) {
    HeadlessBackend hb(64, 64, HeadlessDrawing::SOFTWARE, 0xFFFFFF);
    // Each colour channel of the result is a third of red + green + blue. Pure red and pure green
    // both give 255 / 3 = 85, which is 0x55. The matrix's last row keeps alpha as it is.
    const float t = 1.0f / 3;
    auto grey = std::make_shared<ColorMatrixFilter>(
        ColorMatrix{t, t, t, 0, 0, t, t, t, 0, 0, t, t, t, 0, 0, 0, 0, 0, 1, 0});
    auto img = std::make_shared<Image>(Texture::fromColor(10, 10, 0xFF0000));
    img->setFilter(grey);
    // Shares the filter with the image, so one matrix is tried on a textured object and on a plain
    // one.
    auto solid = std::make_shared<Quad>(10, 10, 0x00FF00);
    solid->setX(20);
    solid->setFilter(grey);
    hb.stage()->addChild(img);
    hb.stage()->addChild(solid);
    auto caster = std::make_shared<Quad>(10, 10, 0x0000FF);
    caster->setX(30);
    caster->setY(30);
    caster->setFilter(std::make_shared<DropShadowFilter>(8, 0.785, 0x000000, 1, 0.5, 1));
    hb.stage()->addChild(caster);
    hb.renderFrame();
    EXPECT_TRUE(near(hb.pixel(5, 5), 0x555555));
    EXPECT_TRUE(near(hb.pixel(25, 5), 0x555555));
    EXPECT_TRUE(near(hb.pixel(35, 35), 0x0000FF));  // the object stays on top of its shadow
    uint32_t under = hb.pixel(42, 42);              // beside the object, inside the offset shadow
    // The caster ends at 40 on both axes, so only its shadow can darken (42, 42). The stage is
    // white, and a low byte under 0x80 means the shadow covers at least about half of it there.
    EXPECT_LT(under & 0xFF, 0x80u);
    EXPECT_TRUE(near(hb.pixel(28, 45), 0xFFFFFF, 8));  // off the shadow
    // The two objects with the colour matrix add no entry; only the caster does.
    ASSERT_EQ(hb.stage()->renderList().shadows.size(), 1u);
}

// A shadow is made once and then only moved; it is made again when what casts it changes its size or
// pixels, or the filter its settings.
TEST(HeadlessRender, DropShadowIsMadeOnceAndAgainOnlyWhenItsCasterOrFilterChanges) {
    HeadlessBackend hb(200, 200, HeadlessDrawing::SOFTWARE, 0xFFFFFF);
    auto texture = Texture::fromColor(20, 20, 0x0000FF);
    auto caster = std::make_shared<Image>(texture);
    auto filter = std::make_shared<DropShadowFilter>(8, 0.785, 0x000000, 1, 0.5, 1);
    caster->setFilter(filter);
    hb.stage()->addChild(caster);
    // made is a running total, not the number for one step. A new step that makes a shadow raises
    // the number of every step after it.
    struct Step {
        const char* what;
        std::function<void()> change;
        int made;  // shadows made so far
    };
    // The same 20 x 20 size as the texture, so the upload changes the pixels and nothing else.
    const std::vector<uint8_t> white(20 * 20 * 4, 255);
    // The steps act on one scene and build on each other, so their order matters. Moves by
    // fractions, such as to 33.37 or 161.9, must not make a new shadow. Fading the caster does,
    // though its size and pixels stay the same.
    std::vector<Step> steps{
        {"first frame", [] {}, 1},
        {"moved", [&] { caster->setX(50); }, 1},
        {"moved by a fraction", [&] { caster->setY(33.37); }, 1},
        {"moved far", [&] { caster->setX(161.9), caster->setY(150.2); }, 1},
        {"faded", [&] { caster->setAlpha(0.5); }, 2},
        {"resized", [&] { caster->setWidth(30); }, 3},
        {"moved after the resize", [&] { caster->setX(10), caster->setY(10); }, 3},
        {"its pixels changed", [&] { texture->root()->uploadPixels(20, 20, white); }, 4},
        {"the filter changed", [&] { filter->setColor(0x202020); }, 5},
        {"nothing", [] {}, 5},
    };
    for (const auto& step : steps) {
        step.change();
        hb.renderFrame();
        EXPECT_EQ(hb.renderer()->shadowsRendered(), step.made) << step.what;
    }
    // The moved shadow is drawn where the caster now is, offset down and right of it; none is left where
    // it was.
    // (The caster is half faded, so is its shadow.)
    EXPECT_LT(hb.pixel(10 + 30 + 3, 10 + 20 + 3) & 0xFF, 0xC0u);
    // The caster was last at (161.9, 150.2) and was already 30 wide there, so its shadow reached
    // past (191, 170). That spot has to be white again.
    EXPECT_TRUE(near(hb.pixel(161 + 30 + 3, 150 + 20 + 3), 0xFFFFFF, 8));
}

// Frames of the loop that would look like the last one are not drawn, and the surface keeps that one;
// any change that shows draws the next frame.
TEST(HeadlessRender, LoopFramesDrawOnlyWhenThePictureChanges) {
    test::VirtualLoop vl;
    HeadlessBackend hb(100, 100, HeadlessDrawing::SOFTWARE, 0x000000);
    // From here the loop runs the frames and the test does not call renderFrame. Simulated time of
    // 1000 runs about 60 of them.
    hb.attach(vl.loop());
    auto quad = std::make_shared<Quad>(20, 20, 0xFF0000);
    auto texture = Texture::fromColor(10, 10, 0x00FF00);
    auto image = std::make_shared<Image>(texture);
    image->setX(50);
    auto native = std::make_shared<NativeSprite>();
    hb.stage()->addChild(quad);
    hb.stage()->addChild(image);
    hb.nativeStage()->addChild(native);
    vl.advance(100);
    // Several frames run in this time, but the first already shows everything.
    ASSERT_EQ(hb.framesDrawn(), 1);
    // drawn counts the frames of this step alone, so steps can be added without changing the other
    // numbers.
    struct Step {
        const char* what;
        std::function<void()> change;
        int drawn;  // frames drawn by it
    };
    // Sets byte 2, blue, and byte 3, alpha, of each pixel and leaves red and green at 0. The last
    // pair is 398 and 399 of 400 bytes, so i + 1 stays in range.
    const std::vector<uint8_t> blue = [] {
        std::vector<uint8_t> px(10 * 10 * 4, 0);
        for (size_t i = 2; i < px.size(); i += 4)
            px[i] = px[i + 1] = 255;
        return px;
    }();
    // Each change stays in place for the next step. A different texture with the same blue pixels
    // still counts as a change. At x 300 the image is already outside the stage, which is 100
    // wide, so moving it on to 400 shows nothing new.
    std::vector<Step> steps{
        {"nothing", [] {}, 0},
        {"set to what it was", [&] { quad->setX(0), quad->setColor(0xFF0000); }, 0},
        {"moved", [&] { quad->setX(5); }, 1},
        {"recoloured", [&] { quad->setColor(0x0000FF); }, 1},
        {"the same texture's pixels", [&] { texture->root()->uploadPixels(10, 10, blue); }, 1},
        {"another texture alike", [&] { image->setTexture(Texture::fromColor(10, 10, 0x0000FF)); }, 1},
        {"moved off the stage", [&] { image->setX(300); }, 1},
        {"moved further off", [&] { image->setX(400); }, 0},
        {"the native stage drew", [&] { native->graphics().fillRect(0, 90, 10, 10, 0xFFFFFF); }, 1},
        {"the stage colour", [&] { hb.stage()->setColor(0x202020); }, 1},
    };
    for (const auto& step : steps) {
        int before = hb.framesDrawn();
        step.change();
        // Long enough for about 30 frames, so a change that kept causing redraws would give more
        // than the one expected.
        vl.advance(500);
        EXPECT_EQ(hb.framesDrawn() - before, step.drawn) << step.what;
    }
    // The surface shows the last frame drawn.
    EXPECT_TRUE(near(hb.pixel(10, 10), 0x0000FF));
    // Inside the native rectangle, which covers x 0 to 9 and y 90 to 99. The points before and
    // after it lie on the moved, recoloured quad and on the bare stage.
    EXPECT_TRUE(near(hb.pixel(5, 95), 0xFFFFFF));
    EXPECT_TRUE(near(hb.pixel(50, 50), 0x202020));
    // A tween draws every frame it moves something.
    int before = hb.framesDrawn(), run = hb.framesRun();
    // Half a second is about 30 frames, of which at least 25 must be drawn. In the rest of the
    // 1000 the loop goes on running frames, which is why the run count must reach 59.
    auto tween = std::make_shared<Tween>(quad, 0.5);
    tween->animate("x", 60);
    hb.stage()->juggler().add(tween);
    vl.advance(1000);
    EXPECT_GE(hb.framesDrawn() - before, 25);
    EXPECT_GE(hb.framesRun() - run, 59);
    // A device reset draws the next frame though nothing changed.
    before = hb.framesDrawn();
    hb.deviceReset();
    vl.advance(100);
    EXPECT_EQ(hb.framesDrawn() - before, 1);
}

TEST(HeadlessRender, DeviceResetUploadsAgainAndRunsRestoreHandlers) {
    HeadlessBackend hb(16, 16, HeadlessDrawing::SOFTWARE, 0x000000);
    auto tex = Texture::fromColor(16, 16, 0xFF0000);
    int restores = 0;
    auto* root = tex->root();
    // Restores the texture in green where it was red, so the colour drawn after the reset tells
    // whether the handler's pixels were used.
    tex->setRestoreHandler([&] {
        ++restores;
        std::vector<uint8_t> px(16 * 16 * 4);
        for (size_t i = 0; i < px.size(); i += 4)
            px[i + 1] = 255, px[i + 3] = 255;
        root->uploadPixels(16, 16, px);
    });
    hb.stage()->addChild(std::make_shared<Image>(tex));
    hb.renderFrame();
    EXPECT_TRUE(near(hb.pixel(8, 8), 0xFF0000));
    // Must come after the frame that uploaded the pixels. With the kept copy gone, the red cannot
    // simply be uploaded again and the handler has to supply the picture.
    root->releasePixels();
    hb.deviceReset();
    // The reset alone empties the uploaded textures; the next frame fills them again.
    EXPECT_EQ(hb.renderer()->uploadedTextureCount(), 0u);
    hb.renderFrame();
    EXPECT_EQ(restores, 1);
    EXPECT_TRUE(near(hb.pixel(8, 8), 0x00FF00));
    tex->dispose();  // a disposed texture draws nothing and leaves the cache
    hb.renderFrame();
    EXPECT_TRUE(near(hb.pixel(8, 8), 0x000000));
    EXPECT_EQ(hb.renderer()->uploadedTextureCount(), 0u);
}

TEST(HeadlessRender, ScreenshotIsWrittenAsPng) {
    HeadlessBackend hb(48, 32, HeadlessDrawing::SOFTWARE, 0x202020);
    TextureAtlas atlas(fourColours(),
                       R"(<TextureAtlas><SubTexture name="all" x="0" y="0" width="4" height="2"/>
        </TextureAtlas>)");
    auto img = std::make_shared<Image>(atlas.getTexture("all"));
    img->setScale(8);
    img->setSmoothing(false);
    hb.stage()->addChild(img);
    hb.stage()->addChild(std::make_shared<Quad>(10, 10, 0xFFCC00));
    hb.renderFrame();
    auto path = std::filesystem::path(test::screenshotPath("headless-scene.png"));
    // Removes a picture left by an earlier run, which would otherwise pass the checks below. A
    // missing file is no error for this call.
    std::filesystem::remove(path);
    ASSERT_TRUE(hb.screenshot(path.string()));
    std::ifstream in(path, std::ios::binary);
    // Filled with zeros, so a short or failed read gives a mismatch and not leftover memory.
    char sig[8] = {};
    in.read(sig, 8);
    // A PNG file starts with the byte 0x89 followed by these three letters, hence the offset of 1.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    // The signature takes 8 bytes and the header chunk 25, so a larger file holds more than those
    // 33.
    EXPECT_GT(std::filesystem::file_size(path), 40u);
}

TEST(HeadlessRender, WithoutDrawingFramesStillRunAndInputReachesTheStage) {
    test::VirtualLoop vl;
    HeadlessBackend hb(100, 100, HeadlessDrawing::NONE);
    EXPECT_FALSE(hb.drawing());
    hb.attach(vl.loop());
    auto q = std::make_shared<Quad>(50, 50);
    hb.stage()->addChild(q);
    int touches = 0;
    q->addEventListener(TouchEvent::TOUCH, [&](Event&) { ++touches; });
    hb.input().drag(10, 10, 40, 40, 3);
    // Fits a press, three moves and a release. The whole path from (10, 10) to (40, 40) lies on
    // the 50 x 50 quad.
    EXPECT_EQ(touches, 5);
    hb.input().tap(80, 80);  // off the quad
    EXPECT_EQ(touches, 5);
    vl.advance(1000);
    EXPECT_GE(hb.framesRun(), 59);
    // Nothing moved after the first: one frame drawn.
    EXPECT_EQ(hb.framesDrawn(), 1);
    // Without a surface, reading a pixel gives 0 and a screenshot reports failure, while the frame
    // counters above still count.
    EXPECT_EQ(hb.pixel(1, 1), 0u);
    EXPECT_FALSE(hb.screenshot("/tmp/never.png"));
}

// A page-sized picture in quarters: red, green on top; blue, yellow below.
std::shared_ptr<Texture> quarters(int w, int h) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = y < h / 2 ? (x < w / 2 ? 0xFF0000 : 0x00FF00) : (x < w / 2 ? 0x0000FF : 0xFFFF00);
            // Rows follow each other without gaps, four bytes a pixel. In a picture 96 wide, pixel
            // (2, 1) starts at (96 + 2) * 4 = 392.
            uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = uint8_t(c >> 16), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c), p[3] = 255;
        }
    return Texture::fromPixels(w, h, px);
}

// Page-sized textured quads once made the software renderer read far outside the texture (and crash);
// small ones must keep drawing the same.
TEST(HeadlessRender, PicturesDrawRightWhereverTheyAreAtAnySize) {
    // place and the last three fields describe one transform twice: place applies it to the image
    // and the fields let the check undo it. They have to be changed together.
    struct Case {
        const char* name;
        std::function<void(Image&, int w, int h)> place;
        // The texture point shown at a stage point: mirrored in x and y or not, and the shift in x.
        bool mirrorX, mirrorY;
        double shiftX;  // of the width
    };
    const Case cases[] = {
        {"upright", [](Image&, int, int) {}, false, false, 0},
        {"sliding in from the right", [](Image& i, int w, int) { i.setX(0.8801 * w); }, false, false, 0.8801},
        {"mirrored",
         [](Image& i, int w, int) {
             i.setScaleX(-1);
             // The flip is about the image's left edge and puts the picture at -w to 0; moving it
             // by w brings it back onto the stage.
             i.setX(w);
         },
         true, false, 0},
        {"turned half round",
         [](Image& i, int w, int h) {
             // With the pivot and the position both at the centre, a half turn leaves the picture
             // on the same rectangle and reverses both axes.
             i.setPivotX(w / 2.0);
             i.setPivotY(h / 2.0);
             i.setX(w / 2.0);
             i.setY(h / 2.0);
             i.setRotation(M_PI);
         },
         true, true, 0},
    };
    for (auto [W, H] : {std::pair{768, 1024}, {96, 64}}) {
        auto texture = quarters(W, H);
        for (const auto& c : cases) {
            HeadlessBackend hb(W, H, HeadlessDrawing::SOFTWARE, 0x000000);
            auto img = std::make_shared<Image>(texture);
            c.place(*img, W, H);
            hb.stage()->addChild(img);
            hb.renderFrame();
            int checked = 0;
            // Integer steps spread the points over the picture: 37 down and 29 across at 768 x
            // 1024, 2 and 3 at 96 x 64. A size under 27 high or 26 wide would give a step of 0 and
            // a loop without end.
            for (int y = 1; y < H; y += H / 27)
                for (int x = 2; x < W; x += W / 26) {
                    // Works back from the stage point to the texture point. With a shift of 0.8801
                    // * 768 = 675.9, stage x 698 shows texture x 22.1, in the left half, and stage
                    // x 2 gives -673.9, left of the picture.
                    double tx = x - c.shiftX * W, ty = y;
                    if (c.mirrorX) tx = W - 1 - tx;
                    if (c.mirrorY) ty = H - 1 - ty;
                    // Quarter edges and the picture's own edge may round either way.
                    if (std::abs(tx - W / 2) < 2 || std::abs(ty - H / 2) < 2 || std::abs(tx) < 2) continue;
                    // A negative tx is a point the shifted picture does not reach, so the black
                    // stage shows.
                    uint32_t expected = tx < 0       ? 0x000000
                                        : ty < H / 2 ? (tx < W / 2 ? 0xFF0000 : 0x00FF00)
                                                     : (tx < W / 2 ? 0x0000FF : 0xFFFF00);
                    // Stops at the first wrong point instead of reporting hundreds.
                    ASSERT_TRUE(near(hb.pixel(x, y), expected))
                        << W << " x " << H << " " << c.name << " at " << x << ", " << y;
                    ++checked;
                }
            // Makes sure the skipped edges did not leave too few points, since a loop that checks
            // nothing would pass.
            EXPECT_GT(checked, 400) << W << " x " << H << " " << c.name;
        }
    }
}

// Text inputs need no wiring of their own: their editors go to the back end's native stage.
TEST(HeadlessRender, TextInputsShowTheirTextOnTheBackEndsNativeStage) {
    ControlGlobals::reset();
    HeadlessBackend hb(200, 60, HeadlessDrawing::SOFTWARE, 0xFFFFFF);
    auto input = std::make_shared<TextInput>();
    input->setSize(180, 40);
    input->setText("Hello");
    hb.stage()->addChild(input);
    // No loop is attached here, so the test validates the input by hand before its single frame.
    input->validate();
    hb.renderFrame();
    // The test put nothing on the native stage itself, so this child came from the input.
    EXPECT_EQ(hb.nativeStage()->numChildren(), 1);
    int inked = 0;
    // Scans the input's own 180 x 40 area. The wide tolerance of 60 leaves out pixels close to
    // white, so only clear marks count as ink.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 180; ++x)
            if (!near(hb.pixel(x, y), 0xFFFFFF, 60)) ++inked;
    EXPECT_GT(inked, 30);
}

}  // namespace
}  // namespace tarsel
