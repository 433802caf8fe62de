/*
 * Splits an article document into page sections and regions, then hands out the content of the
 * regions piece by piece. A cursor marks the current region, and the counts and getters for
 * titles, images, videos and words ask that region. With automatic region flow on, images and
 * videos may also come from any later region, and words from the one directly after. The text
 * masks, template ids and linked images are kept beside this and do not depend on the cursor.
 */
#include "viewer/model/PageModel.h"

#include <string_view>

#include "base/item/ItemXml.h"
#include "base/utils/ValueConvert.h"
#include "base/utils/platform/StageReference.h"
#include "layout/content/ImageModel.h"
#include "layout/model/LayoutXml.h"
#include "platform/core/Trace.h"
#include "platform/native/NativeStage.h"

namespace tarsel {

PageModel::PageModel(bool usePageSections) : ItemRoot(true), _usePageSections(usePageSections) {}

// ---- Reading

void PageModel::setDataXML(const pugi::xml_node& element) {
    // Sections, regions and the image count are added to what the article already holds; nothing
    // is cleared first.
    if (!element) return;
    ItemRoot::setDataXML(element);
    itemId = LayoutXml::always(element, "itemID");
    _pageType = toInt(LayoutXml::always(element, "pageType"));
    ItemXml::forEachChild(element, [this](const pugi::xml_node& child, std::string_view name) {
        if (child.type() != pugi::node_element) return;
        if (name == "ARTICLE" || name == "PAGE") {
            // The PT elements sit one level down, inside an ARTICLE or PAGE child. Several such
            // children all add to the same list of sections.
            ItemXml::forEachChild(child, [this](const pugi::xml_node& pt, std::string_view ptName) {
                if (pt.type() != pugi::node_element || ptName != "PT") return;
                auto section = std::make_shared<PageTemplate>();
                section->setDataXML(pt);
                _pageSections.push_back(std::move(section));
            });
        } else if (name == "REGION" || name == "SECTION") {
            auto region = std::make_shared<PageRegionModel>();
            region->setDataXML(child);
            // This counts every image of the region, whatever its shape, so the total is fixed
            // once reading ends and does not fall as images are handed out.
            _numImagesToLoad += region->numImages();
            _regions.push_back(std::move(region));
        }
    });
    _borrowedForWords.reset();
    // The first region becomes current even if it has no content; only nextRegion skips empty
    // ones.
    _current = _regions.empty() ? std::nullopt : std::optional<size_t>(0);
}

pugi::xml_node PageModel::dataXML(pugi::xml_node) const {
    return {};
}

std::shared_ptr<PageTemplate> PageModel::getPageSection(int32_t index) const {
    if (index < 0 || index >= numPageSections()) return nullptr;
    return _pageSections[size_t(index)];
}

std::shared_ptr<PageRegionModel> PageModel::getRegion(int32_t index) const {
    if (index < 0 || index >= numRegions()) return nullptr;
    return _regions[size_t(index)];
}

PageRegionModel* PageModel::current() const {
    // The pointer is borrowed from _regions and is null when the article has no regions, so
    // callers test it before use.
    return _current ? _regions[*_current].get() : nullptr;
}

std::string PageModel::getRegionItemId() const {
    const auto* region = current();
    return region ? region->itemId : "";
}

// ---- Native text masks

std::shared_ptr<INativeMask> PageModel::getNewTextMask() {
    auto mask = std::make_shared<NavigationMask>();
    _masks.push_back(mask);
    mask->setX(0);
    mask->setY(0);
    // A mask clips whether shown or not. Hidden, it stays unseen and out of the pointer's way once its
    // text view has gone, while the article keeps it on the stage.
    mask->setVisible(false);
    // The mask is set up when it joins the stage. Without a stage the caller still gets a mask,
    // but one that ignores position reports.
    if (auto stage = StageReference::getStage())
        stage->addChild(mask);
    else
        trace("PageModel - no native stage for a text mask");
    StageReference::addMask(mask);
    return mask;
}

void PageModel::updateTopBarMaskPosition(double x, double y) {
    // The position is not stored here, so a mask made later does not learn of it from this call.
    for (const auto& mask : _masks)
        mask->updateTopBarMaskPosition(x, y);
}

void PageModel::updateMaskPosition(double x, double y) {
    for (const auto& mask : _masks)
        mask->updateMaskPosition(x, y);
}

std::shared_ptr<NavigationMask> PageModel::getMask(int32_t index) const {
    if (index < 0 || index >= numMasks()) return nullptr;
    return _masks[size_t(index)];
}

// ---- Templates of the flowing layout

void PageModel::setDataTemplateXML(const pugi::xml_node& element) {
    if (!element) return;
    // Templates are turned on even if the element has no TEMPLATE child. New ids go behind the
    // earlier ones and the template cursor stays where it was.
    useTemplates = true;
    ItemXml::forEachChild(element, [this](const pugi::xml_node& child, std::string_view name) {
        if (child.type() == pugi::node_element && name == "TEMPLATE")
            _templateIds.emplace_back(LayoutXml::always(child, "itemID"));
    });
}

std::string PageModel::getNextPageTemplateItemId() {
    // The cursor only moves forward: ids "a" and "b" give "a", "b" and then "". An id that is
    // itself empty looks the same as the end.
    if (_nextTemplate >= _templateIds.size()) return "";
    return _templateIds[_nextTemplate++];
}

// ---- Region cursor

bool PageModel::hasMoreRegions() const {
    // With three regions, current 1 gives 2 < 3, so there is more; current 2 gives 3 < 3, so there
    // is not.
    return _current && *_current + 1 < _regions.size();
}

void PageModel::nextRegion() {
    // Moves at least one region on and passes over those with nothing left. If none of the rest
    // has content, the last region ends up current although it is empty.
    while (hasMoreRegions()) {
        // The loan belongs to the old position. Words already taken from the lent region are not
        // given again when it becomes current, because the region holds its own word cursor.
        _borrowedForWords.reset();
        ++*_current;
        if (current()->hasContentLeft()) return;
        trace("No content, RegionID: " + current()->itemId);
    }
}

int32_t PageModel::numTitlesLeft() const {
    const auto* region = current();
    return region ? region->numTitlesLeft() : 0;
}

std::optional<std::string> PageModel::getNextTitle() {
    auto* region = current();
    // Without a region the answer is an empty title; a region whose titles are used up gives no
    // value at all. Callers can tell the two apart.
    if (!region) return std::string();
    return region->getNextTitle();
}

std::string PageModel::subTitle() const {
    const auto* region = current();
    return region ? region->subTitle() : "";
}

// ---- Images and videos

int32_t PageModel::numImagesLeft(Shape shape) const {
    const auto* region = current();
    // Counts the current region only, so this can be 0 while nextImage still finds an image in a
    // later region.
    return region ? region->numImagesLeft(shape) : 0;
}

std::shared_ptr<IImageModel> PageModel::nextImage(Shape shape) {
    auto* region = current();
    if (!region) return nullptr;
    if (auto image = region->getNextImage(shape)) return image;
    if (!_useAutoRegionFlow) return nullptr;
    // The array is indexed by the value of the shape, so its order must follow that of the enum.
    static const char* const NAMES[] = {"Square!", "Landscape!", "Portrait!"};
    trace(std::string("WARNING: UseAutoRegionFlow on Image ") + NAMES[static_cast<size_t>(shape)]);
    // Searches the later regions in order. A lent image moves its owner's cursor, so it is not
    // handed out twice, but leaves the owner's caption and credit counts as they were.
    for (size_t i = *_current + 1; i < _regions.size(); ++i)
        if (auto image = _regions[i]->getNextImage(shape, PageRegionModel::Use::Lent)) return image;
    return nullptr;
}

int32_t PageModel::numVideosLeft() const {
    const auto* region = current();
    return region ? region->numVideosLeft() : 0;
}

std::shared_ptr<IVideoModel> PageModel::getNextVideo() {
    auto* region = current();
    if (!region) return nullptr;
    if (auto video = region->getNextVideo()) return video;
    if (!_useAutoRegionFlow) return nullptr;
    // Works like the search for images, but videos have no caption or credit counts to protect.
    for (size_t i = *_current + 1; i < _regions.size(); ++i)
        if (auto video = _regions[i]->getNextVideo()) return video;
    return nullptr;
}

int32_t PageModel::numImageTitles() const {
    const auto* region = current();
    return region ? region->numImageTitles() : 0;
}

int32_t PageModel::numImageCaptions() const {
    const auto* region = current();
    return region ? region->numImageCaptions() : 0;
}

int32_t PageModel::numImageCredits() const {
    const auto* region = current();
    return region ? region->numImageCredits() : 0;
}

IPageModel::ImageModels PageModel::getImagesLeft() const {
    ImageModels out;
    // Copied one by one because the region gives image models and the caller wants pointers to the
    // interface. No cursor moves, so the images can still be taken afterwards.
    if (const auto* region = current())
        for (auto& image : region->getImagesLeft())
            out.push_back(image);
    return out;
}

IPageModel::FileItems& PageModel::getFileItems(FileItems& fileItems) {
    // Goes through every region and all images, also those already handed out. The files are
    // appended to the caller's list, which is not emptied, and the same list is returned.
    for (const auto& region : _regions) {
        for (Shape shape : {Shape::Square, Shape::Landscape, Shape::Portrait}) {
            for (const auto& image : region->images(shape)) {
                auto file = image->fileItem();
                if (!StageReference::isCreator)
                    file->fileName = ImageModel::levelOfDetailName(file->fileName);
                fileItems.push_back(std::move(file));
            }
        }
    }
    return fileItems;
}

// ---- Words

bool PageModel::hasMoreWords() {
    // This call also decides where getNextWord reads from, so it must come before each word once
    // the current region runs out. It looks just one region ahead: if the current region is used
    // up and the next has two words, those two are lent, and then the answer is false even if a
    // third region has text.
    auto* region = current();
    if (!region) return false;
    if (region->hasMoreWords()) return true;
    _borrowedForWords.reset();
    if (!_useAutoRegionFlow || !hasMoreRegions()) return false;
    const auto& next = _regions[*_current + 1];
    if (!next->hasMoreWords()) return false;
    _borrowedForWords = next;
    return true;
}

std::string PageModel::getNextWord() {
    if (_borrowedForWords) return _borrowedForWords->getNextWord();
    auto* region = current();
    return region ? region->getNextWord() : "";
}

double PageModel::numWordsPercentLeft() const {
    // Words lent by the next region do not change this figure, nor the character figures below;
    // they are counted in the region that owns them.
    const auto* region = current();
    return region ? region->numWordsPercentLeft() : 0;
}

double PageModel::numCharactersPercentLeft() const {
    const auto* region = current();
    return region ? region->numCharactersPercentLeft() : 0;
}

int32_t PageModel::numCharacters() const {
    const auto* region = current();
    return region ? region->numCharacters() : 0;
}

int32_t PageModel::numCharactersUsed() const {
    const auto* region = current();
    return region ? region->numCharactersUsed() : 0;
}

int32_t PageModel::numCharactersLeft() const {
    const auto* region = current();
    return region ? region->numCharactersLeft() : 0;
}

bool PageModel::hasContentLeft() const {
    const auto* region = current();
    return region && region->hasContentLeft();
}

// ---- Linked images

void PageModel::addLinkedImage(int32_t linkedID, std::shared_ptr<IImageModel> img) {
    // A second image with the same id replaces the first.
    _linkedImages[linkedID] = std::move(img);
}

std::shared_ptr<IImageModel> PageModel::getLinkedImage(int32_t linkedID) const {
    // Looked up with find, so asking for an unknown id adds nothing to the map.
    auto it = _linkedImages.find(linkedID);
    return it == _linkedImages.end() ? nullptr : it->second;
}

std::string PageModel::getLinkedImageCaption(int32_t linkedID) const {
    auto image = getLinkedImage(linkedID);
    return image ? image->caption() : "";
}

std::string PageModel::getLinkedImageCredits(int32_t linkedID) const {
    auto image = getLinkedImage(linkedID);
    return image ? image->credits() : "";
}

}  // namespace tarsel
