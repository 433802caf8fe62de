// A photo stored as Adobe CMYK and its RGB twin, downloaded through the file queue, registered as levels of
// detail and drawn side by side by the software renderer; the PNG goes to the build's screenshots folder for
// people to look at, and the test checks that the two look alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "NetAssetsFixture.h"
#include "base/item/FileItem.h"
#include "base/render/Bitmap.h"
#include "base/utils/platform/StageReference.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/display/Image.h"
#include "support/PictureWriter.h"
#include "support/Screenshots.h"

namespace tarsel {
namespace {

constexpr int PHOTO_W = 480, PHOTO_H = 360;

// A smooth, photo-like picture: sky, a warm slope and soft waves.
void photoRow(int y, uint8_t* rgb) {
    for (int x = 0; x < PHOTO_W; ++x, rgb += 3) {
        const double wave = 0.5 + 0.5 * std::sin(x * 0.03 + y * 0.02);
        const bool sky = y < PHOTO_H / 2 - 40 * std::sin(x * 0.01);
        rgb[0] = uint8_t(sky ? 90 + 60 * wave : 200 - y / 4);
        rgb[1] = uint8_t(sky ? 150 + 50 * wave : 120 + 40 * wave);
        rgb[2] = uint8_t(sky ? 230 : 60 + x / 8);
    }
}

// The same colours as ink: black takes the common part, the other inks what is left of each colour.
void inkRow(int y, uint8_t* cmyk) {
    std::vector<uint8_t> rgb(PHOTO_W * 3);
    photoRow(y, rgb.data());
    for (int x = 0; x < PHOTO_W; ++x, cmyk += 4) {
        const int r = rgb[x * 3], g = rgb[x * 3 + 1], b = rgb[x * 3 + 2];
        const int light = std::max({r, g, b, 1});
        cmyk[0] = uint8_t(255 - r * 255 / light);
        cmyk[1] = uint8_t(255 - g * 255 / light);
        cmyk[2] = uint8_t(255 - b * 255 / light);
        cmyk[3] = uint8_t(255 - light);
    }
}

class PictureScreenshotTest : public test::NetAssetsTest {
  protected:
    PictureScreenshotTest() {
        manager->setServerUrlUserFiles(server.url("/mag/"));
        StageReference::setContainerWidth(768);
        StageReference::setContainerHeight(1024);
    }
    ~PictureScreenshotTest() override {
        backend.stage()->removeChildren();
        StageReference::setContainerWidth(0);
        StageReference::setContainerHeight(0);
    }

    // Downloads the picture, registers its level of detail for the box and shows it at (x, y).
    void show(const std::string& fileName, double x, double y) {
        FileItem item;
        item.fileName = fileName;
        const std::string texName = fileName.substr(0, fileName.find('.'));
        manager->loadFileItemFromTexName(
            texName, item,
            [this, texName, x, y](const std::string& name, const std::shared_ptr<Bitmap>& bitmap) {
                ASSERT_TRUE(bitmap);
                Rectangle rect{0, 0, BOX_W, BOX_H};
                manager->addBitmapFromFileNameScaled(name, bitmap, rect);
                auto image = std::make_shared<Image>(manager->getTextureLOD(texName, BOX_W, BOX_H));
                image->setX(x);
                image->setY(y);
                backend.stage()->addChild(image);
            },
            [fileName] { ADD_FAILURE() << fileName << " failed"; });
    }

    static constexpr int BOX_W = 360, BOX_H = 270;
    HeadlessBackend backend{768, 1024};
};

TEST_F(PictureScreenshotTest, ACmykPhotoLooksLikeItsRgbTwin) {
    server.reply(
        "/mag/image/print_cmyk.jpg",
        test::TestReply(200, test::writeJpeg(PHOTO_W, PHOTO_H, inkRow, {test::JpegInk::ADOBE_CMYK, 92}),
                        "image/jpeg"));
    server.reply("/mag/image/web_rgb.jpg",
                 test::TestReply(200, test::writeJpeg(PHOTO_W, PHOTO_H, photoRow, {test::JpegInk::RGB, 92}),
                                 "image/jpeg"));
    show("print_cmyk.jpg", 16, 100);
    show("web_rgb.jpg", 392, 100);
    loop.runUntilIdle();
    ASSERT_EQ(backend.stage()->numChildren(), 2);
    backend.renderFrame();
    EXPECT_TRUE(backend.screenshot(test::screenshotPath("cmyk-and-rgb-photo.png")));

    int worst = 0, lightest = 0, darkest = 255 * 3;
    for (int gy = 0; gy < 15; ++gy) {
        for (int gx = 0; gx < 20; ++gx) {
            const int x = 8 + gx * (BOX_W - 16) / 19, y = 100 + 8 + gy * (BOX_H - 16) / 14;
            const uint32_t cmyk = backend.pixel(16 + x, y), rgb = backend.pixel(392 + x, y);
            for (int shift : {16, 8, 0})
                worst = std::max(worst, std::abs(int(cmyk >> shift & 0xFF) - int(rgb >> shift & 0xFF)));
            const int sum = int(rgb >> 16 & 0xFF) + int(rgb >> 8 & 0xFF) + int(rgb & 0xFF);
            lightest = std::max(lightest, sum), darkest = std::min(darkest, sum);
        }
    }
    EXPECT_LE(worst, 16);
    // A picture, not a blank box.
    EXPECT_GT(lightest - darkest, 150);
}

}  // namespace
}  // namespace tarsel
