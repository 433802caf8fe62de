// The process-wide source of page templates for the flowing layout: templates by item id, three lists
// served round-robin (normal pages, front covers, subtitle pages), and the clients of the layout and image
// services. Nothing in the previewer sets the service addresses or fills the lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "layout/model/PageTemplate.h"
#include "layout/service/ImageFacts.h"
#include "layout/service/ImageService.h"
#include "layout/service/LayoutService.h"

namespace tarsel {

class IPageModel;

class LayoutManager {
    struct Token;

  public:
    using CompletedCallback = LayoutService::CompletedCallback;
    using FailedCallback = LayoutService::FailedCallback;

    static LayoutManager& getInstance();
    explicit LayoutManager(Token);
    LayoutManager(const LayoutManager&) = delete;
    LayoutManager& operator=(const LayoutManager&) = delete;

    // Sent with loadPageTemplate's requests only.
    int32_t BaselineGridType() const { return _baselineGridType; }
    void setBaselineGridType(int32_t value) { _baselineGridType = value; }

    // Each makes a new client for the address, replacing any earlier one; requests in flight still
    // reach their callbacks.
    void setServerUrl(const std::string& url);
    void setServerImageUrl(const std::string& url);

    // Registers the template under its item id, in no list; a later template of the same id replaces
    // the earlier one. A null template is ignored.
    void addPageTemplate(std::shared_ptr<PageTemplate> pt);
    // None when nothing is registered under the id.
    std::shared_ptr<PageTemplate> getPageTemplate(const std::string& itemId) const;

    // The next template of each list, which turn independently and wrap; none for an empty list.
    std::shared_ptr<PageTemplate> getPageTemplateRoundRobin();
    std::shared_ptr<PageTemplate> getFrontCoverPageTemplateRoundRobin();
    std::shared_ptr<PageTemplate> getSubTitlePageTemplateRoundRobin();

    // Without a layout-service client: none. Otherwise the facts of `model` (with the default baseline
    // grid) go to the service with no callbacks, and the result is the next normal template. The three do
    // the same.
    std::shared_ptr<PageTemplate> getPageTemplateFacts(IPageModel* model);
    std::shared_ptr<PageTemplate> getFrontCoverPageTemplateFacts(IPageModel* model);
    std::shared_ptr<PageTemplate> getSubTitlePageTemplateFacts(IPageModel* model);

    // Asks the layout service for a template for `model` with this manager's baseline grid. Without a
    // layout-service client neither callback is ever called.
    void loadPageTemplate(IPageModel* model, CompletedCallback onCompleted, FailedCallback onFailed);
    // Tells the image service of one placed image; nothing without an image-service client.
    void saveImageFacts(const ImageFacts& args);

    // Back to the start state (a new run, or a test).
    void reset();

  private:
    friend class LayoutManagerTestAccess;

    // One per list; each also registers the template under its id. Nothing in the previewer calls them.
    void addNormalPageTemplate(std::shared_ptr<PageTemplate> pt);
    void addFrontCoverPageTemplate(std::shared_ptr<PageTemplate> pt);
    void addSubTitlePageTemplate(std::shared_ptr<PageTemplate> pt);

    using TemplateList = std::vector<std::shared_ptr<PageTemplate>>;
    void addToList(TemplateList& list, std::shared_ptr<PageTemplate> pt);
    static std::shared_ptr<PageTemplate> nextRoundRobin(const TemplateList& list, int32_t& counter);

    int32_t _baselineGridType = LayoutConstants::GRID_TYPE_3X2;
    TemplateList _pageTemplates;
    TemplateList _frontCoverPageTemplates;
    TemplateList _subTitlePageTemplates;
    int32_t _pageTemplateCounter = 0;
    int32_t _frontCoverPageTemplateCounter = 0;
    int32_t _subTitlePageTemplateCounter = 0;
    std::unordered_map<std::string, std::shared_ptr<PageTemplate>> _pageTemplatesById;
    std::unique_ptr<LayoutService> _layoutService;
    std::unique_ptr<ImageService> _imageService;
};

}  // namespace tarsel
