/*
 * Checks textures and atlases on their pixel data and coordinates, without a window. A texture has
 * a size in points, which its scale turns into pixels, and a root that holds those pixels; a
 * sub-texture or atlas region shares the root and covers part of it. The atlas test ends by
 * flattening a stage, to see that an image of a region draws with the right part of the root.
 */
#include <gtest/gtest.h>

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

TEST(Texture, MadeAndDisposedWithoutAWindow) {
    auto t = Texture::fromColor(4, 2, 0x336699, 0.5, 2);
    EXPECT_DOUBLE_EQ(t->width(), 4);
    EXPECT_DOUBLE_EQ(t->nativeWidth(), 8);
    EXPECT_DOUBLE_EQ(t->nativeHeight(), 4);
    // 4 x 2 at scale 2 is 8 x 4 pixels of 4 bytes each, 128 bytes in all. Red stays 0x33 at half
    // alpha, so the colour is not multiplied by it, and 0.5 * 255 = 127.5 is stored as 128.
    ASSERT_EQ(t->root()->pixels().size(), 8u * 4 * 4);
    EXPECT_EQ(t->root()->pixels()[0], 0x33);
    EXPECT_EQ(t->root()->pixels()[3], 128);
    auto sub = Texture::fromTexture(t, {1, 0, 2, 2});
    EXPECT_EQ(sub->root(), t->root());
    // The sub-texture has no pixels of its own, so disposing the parent disposes it as well.
    t->dispose();
    EXPECT_TRUE(t->isDisposed());
    EXPECT_TRUE(sub->isDisposed());
    EXPECT_FALSE(t->root()->hasPixels());
}

TEST(Texture, ShortPixelBufferIsPaddedNotOverread) {
    test::TraceCapture traces;
    auto t = Texture::fromPixels(4, 4, std::vector<uint8_t>(10, 255));
    // 4 x 4 pixels need 64 bytes, though 10 were given.
    EXPECT_EQ(t->root()->pixels().size(), 64u);
    EXPECT_TRUE(traces.contains("padded"));
}

TEST(Texture, RestoreHandlerBringsBackReleasedPixels) {
    auto t = Texture::fromColor(2, 2, 0xFF0000);
    t->root()->releasePixels();  // no handler: kept
    EXPECT_TRUE(t->root()->hasPixels());
    int restores = 0;
    auto* root = t->root();
    t->setRestoreHandler([&] {
        ++restores;
        root->uploadPixels(2, 2, std::vector<uint8_t>(16, 7));
    });
    // With a handler set the release takes effect, and restore() gets the pixels back by running
    // the handler once.
    root->releasePixels();
    EXPECT_FALSE(root->hasPixels());
    EXPECT_TRUE(root->restore());
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(root->pixels()[0], 7);
}

TEST(TextureAtlas, ReadsRegionsAndMapsTheirCoordinates) {
    auto t = Texture::fromColor(100, 50, 0xFFFFFF, 1, 2);  // 200 x 100 pixels
    const char* xml = R"(<TextureAtlas imagePath="icons.png">
        <SubTexture name="b-icon" x="50" y="0" width="25" height="50"/>
        <SubTexture name="a-icon" x="0" y="10" width="10" height="20"/>
        <SubTexture name="odd" x="nonsense"/>
        <SubTexture width="3"/>
    </TextureAtlas>)";
    TextureAtlas atlas(t, xml);
    EXPECT_EQ(atlas.imagePath(), "icons.png");
    // The names are sorted, not in document order. The entry without a name is left out, while the
    // one with an unreadable x is kept, with a width of 0.
    EXPECT_EQ(atlas.names(), (std::vector<std::string>{"a-icon", "b-icon", "odd"}));
    EXPECT_EQ(atlas.names("b-"), (std::vector<std::string>{"b-icon"}));
    auto b = atlas.getTexture("b-icon");
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->width(), 25);
    EXPECT_DOUBLE_EQ(b->nativeWidth(), 50);
    // The region is measured against the atlas in points: 50 / 100 = 0.5, 25 / 100 = 0.25 and 50 /
    // 50 = 1.
    Rectangle uv = b->uvRegion();
    EXPECT_DOUBLE_EQ(uv.x, 0.5);
    EXPECT_DOUBLE_EQ(uv.width, 0.25);
    EXPECT_DOUBLE_EQ(uv.height, 1);
    EXPECT_EQ(atlas.getTexture("missing"), nullptr);
    EXPECT_DOUBLE_EQ(atlas.getTexture("odd")->width(), 0);

    // An image of a region draws with the region's coordinates of the atlas texture.
    auto stage = std::make_shared<Stage>(100, 100);
    auto img = std::make_shared<Image>(atlas.getTexture("a-icon"));
    stage->addChild(img);
    const RenderList& rl = stage->flatten();
    ASSERT_EQ(rl.size(), 1u);
    EXPECT_EQ(rl.commands[0].texture, t->root());
    // Vertex 3 is the far corner of the region: u = (0 + 10) / 100 and v = (10 + 20) / 50.
    EXPECT_FLOAT_EQ(rl.commands[0].vertices[3].u, 0.1f);
    EXPECT_FLOAT_EQ(rl.commands[0].vertices[3].v, 0.6f);
    EXPECT_FLOAT_EQ(rl.commands[0].vertices[3].x, 10);
}

TEST(TextureAtlas, UnreadableDocumentGivesAnEmptyAtlas) {
    test::TraceCapture traces;
    // The text breaks off inside a tag. The constructor still returns a usable object and reports
    // the trouble as a trace.
    TextureAtlas atlas(Texture::fromColor(4, 4, 0), "<TextureAtlas><SubTexture");
    EXPECT_TRUE(atlas.names().empty());
    EXPECT_TRUE(traces.contains("TextureAtlas"));
}

}  // namespace
}  // namespace tarsel
