#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/item/ItemXml.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "layout/content/ImageAdapter.h"
#include "layout/content/ImageModel.h"
#include "layout/content/InfoBoxAdapter.h"
#include "layout/content/InfoBoxModel.h"
#include "layout/content/VideoAdapter.h"
#include "layout/content/VideoModel.h"
#include "layout/model/ReadModel.h"
#include "platform/device/DeviceInfo.h"

namespace tarsel {
namespace {

using test::readModel;

TEST(ImageModelTest, ArticleImageReading) {
    struct Case {
        std::string xml;
        std::string itemId;
        std::string fileName;
        bool square;
        bool fillRect;
    };
    const Case cases[] = {
        {"<IMAGE itemId='i1' fileName='photo.jpg' width='4' height='3'/>", "i1", "photo_lod1.jpg", false,
         true},
        {"<IMAGE fileName='img/photo.jpg'/>", "", "photo_lod1.jpg", true, true},
        {"<IMAGE fileName='PHOTO_LOD2.PNG'/>", "", "PHOTO_LOD2.PNG", true, true},
        {"<IMAGE fileName='photo_LOD2.jpg'/>", "", "photo_LOD2.jpg", true, true},
        {"<IMAGE fileName='img/a_lod.x.jpg'/>", "", "img/a_lod.x.jpg", true, true},
        {"<IMAGE fileName='photo'/>", "", "photo_lod1.", true, true},
        {"<IMAGE width='0' height='0'/>", "", "_lod1.", true, true},
        // The id is spelled "itemId" here; "itemID" is not it.
        {"<IMAGE itemID='x' fillRect='TRUE'/>", "", "_lod1.", true, true},
        {"<IMAGE fillRect='1'/>", "", "_lod1.", true, false},
        {"<IMAGE fillRect=''/>", "", "_lod1.", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        const auto image = readModel<ImageModel>(c.xml);
        EXPECT_EQ(image->itemId, c.itemId);
        EXPECT_EQ(image->fileItem()->fileName, c.fileName);
        EXPECT_EQ(image->fileItem()->pathType, FileItem::FILE_PATH_TYPE_APP);
        EXPECT_EQ(image->isSquareFormat(), c.square);
        EXPECT_EQ(
            int(image->isPortratFormat()) + int(image->isLandscapeFormat()) + int(image->isSquareFormat()),
            1);
        EXPECT_EQ(image->fillRect(), c.fillRect);
        EXPECT_FALSE(image->canZoom());
    }

    const auto full = readModel<ImageModel>(
        "<IMAGE width='3' height='4.7' orientation='0x2' credits='Cr' caption='Ca' linkUrl='http://x.y'/>");
    EXPECT_TRUE(full->isPortratFormat());
    EXPECT_EQ(full->height(), 4);
    EXPECT_EQ(full->orientation(), 2);
    EXPECT_EQ(full->credits(), "Cr");
    EXPECT_EQ(full->caption(), "Ca");
    EXPECT_EQ(full->linkUrl(), "http://x.y");
}

TEST(ImageModelTest, ArticleNameIsTheSameOnAPhone) {
    Platform::reset();
    DeviceInfo::setScreen(320, 480, 160);
    ASSERT_FALSE(Platform::isTablet());
    EXPECT_EQ(readModel<ImageModel>("<IMAGE fileName='photo.jpg'/>")->fileItem()->fileName, "photo_lod1.jpg");
    DeviceInfo::setScreen(0, 0, 0);
    Platform::reset();
}

TEST(ContentModelTest, ItemBaseReadsPropertiesAndNothingIsWritten) {
    const auto image = readModel<ImageModel>(
        "<IMAGE itemId='i'><PROPERTY name='a' value='1'/><ITEMPROPERTIES><PROPERTY name='b' value='2'/>"
        "</ITEMPROPERTIES></IMAGE>");
    EXPECT_EQ(image->getPropertyValue("a"), "1");
    EXPECT_EQ(image->getPropertyValue("b"), "2");
    const auto video = readModel<VideoModel>("<VIDEO><PROPERTY name='v' value='3'/></VIDEO>");
    EXPECT_EQ(video->getPropertyValue("v"), "3");
    const auto box = readModel<InfoBoxModel>("<INFOBOX><PROPERTY name='w' value='4'/></INFOBOX>");
    EXPECT_EQ(box->getPropertyValue("w"), "4");

    // Even with properties the records write nothing.
    pugi::xml_document out;
    auto root = out.append_child("OUT");
    EXPECT_FALSE(image->dataXML(root));
    EXPECT_FALSE(video->dataXML(root));
    EXPECT_FALSE(box->dataXML(root));
    EXPECT_FALSE(root.first_child());
}

TEST(ContentModelTest, NoElementLeavesTheNewItem) {
    ImageModel image;
    const std::string id = image.itemId;
    EXPECT_FALSE(id.empty());
    image.setDataXML(pugi::xml_node());
    EXPECT_EQ(image.itemId, id);
    EXPECT_EQ(image.fileItem()->fileName, "");
    VideoModel video;
    video.setTitle("kept");
    video.setDataXML(pugi::xml_node());
    EXPECT_EQ(video.title(), "kept");
    EXPECT_NE(video.itemId, "");
    EXPECT_EQ(InfoBoxModel(false).itemId, "");
}

TEST(VideoModelTest, ArticleVideoReading) {
    const auto video = readModel<VideoModel>(
        "<VIDEO itemId='v1' thumbFileName='img/Thumb.PNG' videoRefId='ref' title='T' url='u'/>");
    EXPECT_EQ(video->itemId, "v1");
    EXPECT_EQ(video->fileItem()->fileName, "img/Thumb.PNG");
    EXPECT_EQ(video->videoRefId(), "ref");
    EXPECT_EQ(video->title(), "T");
    EXPECT_EQ(video->url(), "u");
    const auto bare = readModel<VideoModel>("<VIDEO/>");
    EXPECT_EQ(bare->itemId, "");
    EXPECT_EQ(bare->fileItem()->fileName, "");
    EXPECT_EQ(bare->videoRefId(), "");
}

TEST(InfoBoxModelTest, ReadsOnlyItsFiveAttributes) {
    InfoBoxModel box;
    box.setBackgroundColor(0x123456);
    box.setAlign("right");
    box.setTitle("old");
    pugi::xml_document doc;
    box.setDataXML(ItemXml::parse(doc,
                                  "<BOX itemId='b' width='12.5' height='x' text='&lt;p&gt;t&lt;/p&gt;' "
                                  "backgroundColor='FF0000' align='left'/>"));
    EXPECT_EQ(box.itemId, "b");
    EXPECT_EQ(box.width(), 12);
    EXPECT_EQ(box.height(), 0);
    EXPECT_EQ(box.text(), "<p>t</p>");
    EXPECT_EQ(box.title(), "");
    EXPECT_EQ(box.backgroundColor(), 0x123456u);
    EXPECT_EQ(box.align(), "right");
    EXPECT_EQ(box.fontColor(), 0x444444u);
}

TEST(AdapterTest, ImageFromARecord) {
    PHDataImage record;
    record.fileItem->fileName = "photo_lod2.jpg";
    record.fileItem->pathType = FileItem::FILE_PATH_TYPE_CONTENT;
    record.width = 500;
    record.height = 200;
    record.orientation = 3;
    record.credits = "Cr";
    record.caption = "Ca";
    record.linkUrl = "http://l";
    record.fillRect = false;
    const auto a = ImageAdapter::Convert(record);
    const auto b = ImageAdapter::Convert(record);
    EXPECT_FALSE(a->itemId.empty());
    EXPECT_NE(a->itemId, b->itemId);
    EXPECT_NE(a->fileItem(), record.fileItem);
    EXPECT_EQ(a->fileItem()->fileName, "photo_lod2.jpg");
    EXPECT_EQ(a->fileItem()->pathType, FileItem::FILE_PATH_TYPE_APP);
    EXPECT_EQ(a->width(), 500);
    EXPECT_EQ(a->height(), 200);
    EXPECT_TRUE(a->isLandscapeFormat());
    EXPECT_EQ(a->orientation(), 3);
    EXPECT_EQ(a->credits(), "Cr");
    EXPECT_EQ(a->caption(), "Ca");
    EXPECT_EQ(a->linkUrl(), "http://l");
    EXPECT_FALSE(a->fillRect());
    EXPECT_FALSE(a->canZoom());
}

TEST(AdapterTest, VideoFromARecord) {
    PHDataVideo record;
    record.fileItem->fileName = "thumb.png";
    record.videoRefId = "ref";
    record.title = "T";
    record.url = "u";
    const auto v = VideoAdapter::Convert(record);
    EXPECT_FALSE(v->itemId.empty());
    EXPECT_EQ(v->fileItem()->fileName, "thumb.png");
    EXPECT_EQ(v->videoRefId(), "ref");
    EXPECT_EQ(v->title(), "T");
    EXPECT_EQ(v->url(), "u");
}

TEST(AdapterTest, InfoBoxSizeFromTheContainerWhenZero) {
    struct Case {
        int32_t containerW, containerH;
        int32_t boxW, boxH;
        int32_t width, height;
    };
    const Case cases[] = {
        {1024, 768, 0, 0, 512, 512},   {768, 1024, 0, 0, 384, 682},   {2048, 1536, 0, 0, 1024, 1024},
        {1024, 768, 300, 0, 300, 512}, {1024, 768, 0, 200, 512, 200}, {1024, 768, -5, -1, -5, -1},
        {1023, 767, 0, 0, 511, 511},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.containerW) + "x" + std::to_string(c.containerH));
        StageReference::reset();
        StageReference::setContainerWidth(c.containerW);
        StageReference::setContainerHeight(c.containerH);
        ASSERT_EQ(StageReference::containerWidth(), c.containerW);
        PHDataInfoBox record;
        record.width = c.boxW;
        record.height = c.boxH;
        const auto box = InfoBoxAdapter::Convert(record);
        EXPECT_EQ(box->width(), c.width);
        EXPECT_EQ(box->height(), c.height);
    }
    StageReference::reset();

    PHDataInfoBox record;
    record.width = 10;
    record.height = 10;
    record.title = "T";
    record.text = "X";
    record.isFixedSize = true;
    record.backgroundColor = 0xFF0000;
    record.fontColor = 0x00FF00;
    record.align = "right";
    record.popUpType = LayoutConstants::POPUP_TYPE_ORIGIN;
    const auto box = InfoBoxAdapter::Convert(record);
    EXPECT_FALSE(box->itemId.empty());
    EXPECT_EQ(box->title(), "T");
    EXPECT_EQ(box->text(), "X");
    EXPECT_TRUE(box->isFixedSize());
    EXPECT_EQ(box->backgroundColor(), 0xFF0000u);
    EXPECT_EQ(box->fontColor(), 0x00FF00u);
    EXPECT_EQ(box->align(), "right");
    EXPECT_EQ(box->popUpType(), 1);
}

}  // namespace
}  // namespace tarsel
