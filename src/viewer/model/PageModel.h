// One article of a magazine, read from its file: the stored page sections (ready page templates, one
// snapping page per group), the regions with their content, and what the placeholder views ask of their
// article: a native text mask per text field, linked images, the image-load count and observers.
//
// The article keeps every mask it makes (the stage-wide registry holds them only weakly) and moves them
// when the overlays move. The content cursor (current region, borrowing from later ones) serves only the
// flowing layout; the live viewer builds from the page sections.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/item/ItemRoot.h"
#include "layout/model/PageTemplate.h"
#include "layout/page/IPageModel.h"
#include "viewer/mask/NavigationMask.h"
#include "viewer/model/PageRegionModel.h"

namespace tarsel {

class PageModel : public ItemRoot, public IPageModel {
  public:
    using Shape = PageRegionModel::Shape;

    // A new article with a fresh GUID. The loader gives true: the article is shown from its sections.
    explicit PageModel(bool usePageSections = false);

    // Reads an article document; a null node changes nothing. The root may have any name.
    void setDataXML(const pugi::xml_node& element) override;
    // Gives none: articles are never written.
    pugi::xml_node dataXML(pugi::xml_node parent) const override;

    // The 1-based position in the magazine index; its decimal text is the id of the article's screen.
    int32_t pageId = 0;
    bool usePageSections() const { return _usePageSections; }
    int32_t pageType() const override { return _pageType; }
    // False only in the creator mode, which asks the layout service for each page.
    bool useTemplates = true;

    // ---- Stored page sections, in document order
    int32_t numPageSections() const { return static_cast<int32_t>(_pageSections.size()); }
    // None outside 0 .. numPageSections() - 1.
    std::shared_ptr<PageTemplate> getPageSection(int32_t index) const;

    // ---- Regions, in document order
    int32_t numRegions() const { return static_cast<int32_t>(_regions.size()); }
    // None outside 0 .. numRegions() - 1.
    std::shared_ptr<PageRegionModel> getRegion(int32_t index) const;
    // "" without a current region.
    std::string getRegionItemId() const;

    // ---- Native text masks
    std::shared_ptr<INativeMask> getNewTextMask() override;
    // To every mask of the article, in the order they were made.
    void updateTopBarMaskPosition(double x, double y);
    void updateMaskPosition(double x, double y);
    int32_t numMasks() const { return static_cast<int32_t>(_masks.size()); }
    // None outside 0 .. numMasks() - 1.
    std::shared_ptr<NavigationMask> getMask(int32_t index) const;

    // ---- Templates of the flowing layout
    // Takes the "itemID" of every "TEMPLATE" child and turns the templates on; a null node does nothing.
    void setDataTemplateXML(const pugi::xml_node& element);
    const std::vector<std::string>& getTemplateList() const { return _templateIds; }
    // "" once every id has been given.
    std::string getNextPageTemplateItemId();
    // The template used for each built page, in page order.
    void addPageTemplate(const std::string& id) { _pageTemplatesUsed.push_back(id); }
    const std::vector<std::string>& getPageTemplateList() const { return _pageTemplatesUsed; }

    // ---- IPageModel
    bool hasMoreRegions() const override;
    void nextRegion() override;
    int32_t processingPageIdx() const override { return _processingPageIdx; }
    void setProcessingPageIdx(int32_t value) override { _processingPageIdx = value; }

    int32_t numTitlesLeft() const override;
    std::optional<std::string> getNextTitle() override;
    std::string subTitle() const override;

    int32_t numImagesLandscapeLeft() const override { return numImagesLeft(Shape::Landscape); }
    std::shared_ptr<IImageModel> getNextImageLandscape() override { return nextImage(Shape::Landscape); }
    int32_t numImagesPortraitLeft() const override { return numImagesLeft(Shape::Portrait); }
    std::shared_ptr<IImageModel> getNextImagePortrait() override { return nextImage(Shape::Portrait); }
    int32_t numImagesSquareLeft() const override { return numImagesLeft(Shape::Square); }
    std::shared_ptr<IImageModel> getNextImageSquare() override { return nextImage(Shape::Square); }
    int32_t numVideosLeft() const override;
    std::shared_ptr<IVideoModel> getNextVideo() override;
    int32_t numImageTitles() const override;
    int32_t numImageCaptions() const override;
    int32_t numImageCredits() const override;

    int32_t numImagesToLoad() const override { return _numImagesToLoad; }
    int32_t numImagesLoaded() const override { return _numImagesLoaded; }
    void onImageLoadCompleted() override { ++_numImagesLoaded; }

    bool useAutoRegionFlow() const override { return _useAutoRegionFlow; }
    void setUseAutoRegionFlow(bool value) override { _useAutoRegionFlow = value; }
    bool hasMoreWords() override;
    std::string getNextWord() override;
    double numWordsPercentLeft() const override;
    double numCharactersPercentLeft() const override;
    int32_t numCharacters() const override;
    int32_t numCharactersUsed() const override;
    int32_t numCharactersLeft() const override;
    bool hasContentLeft() const override;

    // Names without "_lod" become their first level of detail first (unless in the creator mode).
    FileItems& getFileItems(FileItems& fileItems) override;
    ImageModels getImagesLeft() const override;
    void addLinkedImage(int32_t linkedID, std::shared_ptr<IImageModel> img) override;
    std::shared_ptr<IImageModel> getLinkedImage(int32_t linkedID) const override;
    std::string getLinkedImageCaption(int32_t linkedID) const override;
    std::string getLinkedImageCredits(int32_t linkedID) const override;

    void registerObserver(const std::shared_ptr<IItemObserver>& observer) override {
        ItemRoot::registerObserver(observer);
    }
    void unregisterObserver(const std::shared_ptr<IItemObserver>& observer) override {
        ItemRoot::unregisterObserver(observer);
    }
    void dispose() override { ItemRoot::dispose(); }
    void notifyObservers() override { ItemRoot::notifyObservers(); }

  private:
    PageRegionModel* current() const;
    int32_t numImagesLeft(Shape shape) const;
    std::shared_ptr<IImageModel> nextImage(Shape shape);

    bool _usePageSections;
    int32_t _pageType = 0;
    std::vector<std::shared_ptr<PageTemplate>> _pageSections;
    std::vector<std::shared_ptr<PageRegionModel>> _regions;
    // Index of the current region; none without regions.
    std::optional<size_t> _current;
    // The region after the current one, lent for words once the current one has none left.
    std::shared_ptr<PageRegionModel> _borrowedForWords;
    std::vector<std::shared_ptr<NavigationMask>> _masks;
    std::map<int32_t, std::shared_ptr<IImageModel>> _linkedImages;
    int32_t _numImagesToLoad = 0;
    int32_t _numImagesLoaded = 0;
    int32_t _processingPageIdx = 0;
    bool _useAutoRegionFlow = true;
    std::vector<std::string> _templateIds;
    size_t _nextTemplate = 0;
    std::vector<std::string> _pageTemplatesUsed;
};

}  // namespace tarsel
