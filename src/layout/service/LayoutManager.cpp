/*
 * Keeps page templates in two ways, in a map by item id and in lists served in turn, and passes
 * page and image facts to whichever service clients have been set. A listed template is the same
 * object in the map and in its list. Templates that loadPageTemplate obtains go to the caller's
 * callback and are not stored here.
 */
#include "layout/service/LayoutManager.h"

#include <utility>

#include "layout/service/PageFacts.h"
#include "platform/core/ProcessState.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { LayoutManager::getInstance().reset(); });

}  // namespace

// Complete only here and private to the class, so code elsewhere cannot call the public
// constructor.
struct LayoutManager::Token {};

LayoutManager& LayoutManager::getInstance() {
    static LayoutManager instance{Token{}};
    return instance;
}

LayoutManager::LayoutManager(Token) {}

void LayoutManager::setServerUrl(const std::string& url) {
    _layoutService = std::make_unique<LayoutService>(url);
}

void LayoutManager::setServerImageUrl(const std::string& url) {
    _imageService = std::make_unique<ImageService>(url);
}

void LayoutManager::addPageTemplate(std::shared_ptr<PageTemplate> pt) {
    if (!pt) return;
    const std::string id = pt->itemId;
    _pageTemplatesById[id] = std::move(pt);
}

std::shared_ptr<PageTemplate> LayoutManager::getPageTemplate(const std::string& itemId) const {
    auto it = _pageTemplatesById.find(itemId);
    return it == _pageTemplatesById.end() ? nullptr : it->second;
}

// The list takes a copy of the pointer before addPageTemplate takes over `pt`. A second template
// with the same id replaces the first in the map only; both keep their turns in the list.
void LayoutManager::addToList(TemplateList& list, std::shared_ptr<PageTemplate> pt) {
    if (!pt) return;
    list.push_back(pt);
    addPageTemplate(std::move(pt));
}

void LayoutManager::addNormalPageTemplate(std::shared_ptr<PageTemplate> pt) {
    addToList(_pageTemplates, std::move(pt));
}

void LayoutManager::addFrontCoverPageTemplate(std::shared_ptr<PageTemplate> pt) {
    addToList(_frontCoverPageTemplates, std::move(pt));
}

void LayoutManager::addSubTitlePageTemplate(std::shared_ptr<PageTemplate> pt) {
    addToList(_subTitlePageTemplates, std::move(pt));
}

std::shared_ptr<PageTemplate> LayoutManager::nextRoundRobin(const TemplateList& list, int32_t& counter) {
    if (list.empty()) return nullptr;
    // The counter is wrapped on the way in: with three templates it goes 0, 1, 2, is left at 3,
    // and the next call brings it back to 0.
    if (counter < 0 || static_cast<size_t>(counter) >= list.size()) counter = 0;
    return list[static_cast<size_t>(counter++)];
}

std::shared_ptr<PageTemplate> LayoutManager::getPageTemplateRoundRobin() {
    return nextRoundRobin(_pageTemplates, _pageTemplateCounter);
}

std::shared_ptr<PageTemplate> LayoutManager::getFrontCoverPageTemplateRoundRobin() {
    return nextRoundRobin(_frontCoverPageTemplates, _frontCoverPageTemplateCounter);
}

std::shared_ptr<PageTemplate> LayoutManager::getSubTitlePageTemplateRoundRobin() {
    return nextRoundRobin(_subTitlePageTemplates, _subTitlePageTemplateCounter);
}

std::shared_ptr<PageTemplate> LayoutManager::getPageTemplateFacts(IPageModel* model) {
    PageFacts facts(model);
    if (!_layoutService) return nullptr;
    // This call returns null at once, so the result comes from the normal list and is null when
    // that list is empty.
    _layoutService->getPageTemplate(facts);
    return getPageTemplateRoundRobin();
}

std::shared_ptr<PageTemplate> LayoutManager::getFrontCoverPageTemplateFacts(IPageModel* model) {
    return getPageTemplateFacts(model);
}

std::shared_ptr<PageTemplate> LayoutManager::getSubTitlePageTemplateFacts(IPageModel* model) {
    return getPageTemplateFacts(model);
}

void LayoutManager::loadPageTemplate(IPageModel* model, CompletedCallback onCompleted,
                                     FailedCallback onFailed) {
    if (!_layoutService) return;
    PageFacts facts(model);
    facts.BaselineGridType = _baselineGridType;
    _layoutService->load(facts, std::move(onCompleted), std::move(onFailed));
}

void LayoutManager::saveImageFacts(const ImageFacts& args) {
    if (_imageService) _imageService->send(args);
}

// Also drops the service clients, so page requests give null or do nothing until setServerUrl is
// called again. Templates still held elsewhere live on.
void LayoutManager::reset() {
    _baselineGridType = LayoutConstants::GRID_TYPE_3X2;
    _pageTemplates.clear();
    _frontCoverPageTemplates.clear();
    _subTitlePageTemplates.clear();
    _pageTemplateCounter = 0;
    _frontCoverPageTemplateCounter = 0;
    _subTitlePageTemplateCounter = 0;
    _pageTemplatesById.clear();
    _layoutService.reset();
    _imageService.reset();
}

}  // namespace tarsel
