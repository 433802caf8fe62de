#include "platform/ui/List.h"

#include <algorithm>
#include <climits>

#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/ui/DefaultListItemRenderer.h"
#include "platform/ui/VerticalLayout.h"

namespace tarsel {

List::List() : _content(std::make_shared<LayoutViewPort>()) {
    auto layout = std::make_shared<VerticalLayout>();
    layout->setHorizontalAlign(HorizontalAlign::JUSTIFY);
    _content->setLayout(layout);
}

List::~List() {
    unwatch();
    for (size_t i = 0; i < _renderers.size(); ++i)
        _renderers[i]->removeEventListener(_rendererSubs[i]);
}

void List::initialize() {
    Scroller::initialize();
    if (!viewPort()) setViewPort(_content);
}

void List::watch(const std::shared_ptr<ListCollection>& data) {
    if (!data) return;
    auto me = self<List>();
    for (const char* type : {ListCollection::RESET, ListCollection::ADD_ITEM, ListCollection::REMOVE_ITEM,
                             ListCollection::UPDATE_ITEM}) {
        _dataSubs.push_back(data->addEventListener(type, weakLambda(me, [type](List& list, Event& e) {
                                                       const int* index = e.dataAs<int>();
                                                       list.onDataChanged(type, index ? *index : -1);
                                                   })));
    }
}

void List::unwatch() {
    if (_data)
        for (auto& sub : _dataSubs)
            _data->removeEventListener(sub);
    _dataSubs.clear();
}

void List::setDataProvider(std::shared_ptr<ListCollection> data) {
    if (data == _data) return;
    unwatch();
    _data = std::move(data);
    watch(_data);
    onDataChanged(ListCollection::RESET, -1);
}

void List::setItemRendererFactory(ItemRendererFactory factory) {
    _factory = std::move(factory);
    while (!_renderers.empty())
        releaseRenderer(_renderers.size() - 1);
    _dirtyFrom = 0;
    invalidate(Invalidation::DATA);
}

void List::setCustomItemRendererStyleName(const std::string& name) {
    if (assign(_customRendererStyleName, name, Invalidation::DATA)) _dirtyFrom = 0;
}

void List::onDataChanged(const std::string& type, int index) {
    int selected = _selectedIndex;
    if (type == ListCollection::RESET) {
        _dirtyFrom = 0;
        selected = -1;
    } else {
        _dirtyFrom = std::min(_dirtyFrom, std::max(index, 0));
        if (type == ListCollection::ADD_ITEM && selected >= index) ++selected;
        if (type == ListCollection::REMOVE_ITEM && selected == index) selected = -1;
        if (type == ListCollection::REMOVE_ITEM && selected > index) --selected;
    }
    invalidate(Invalidation::DATA);
    if (selected != _selectedIndex) setSelectedIndex(selected);
}

void List::setIsSelectable(bool value) {
    if (!assign(_isSelectable, value, Invalidation::STATE)) return;
    if (!value) setSelectedIndex(-1);
}

void List::setSelectedIndex(int index) {
    int length = _data ? _data->length() : 0;
    if (index < 0 || index >= length || !_isSelectable) index = -1;
    if (index == _selectedIndex) return;
    _selectedIndex = index;
    _syncing = true;
    for (auto& r : _renderers)
        if (auto* ir = dynamic_cast<IListItemRenderer*>(r.get())) ir->setIsSelected(ir->index() == index);
    _syncing = false;
    // A listener may drop the list.
    auto keep = weak_from_this().lock();
    dispatchEventWith(Event::CHANGE);
}

const std::any* List::selectedItem() const {
    return _data ? _data->itemAt(_selectedIndex) : nullptr;
}

IListItemRenderer* List::itemRendererAt(int index) const {
    if (index < 0 || index >= int(_renderers.size())) return nullptr;
    return dynamic_cast<IListItemRenderer*>(_renderers[size_t(index)].get());
}

Control* List::itemRendererControlAt(int index) const {
    if (index < 0 || index >= int(_renderers.size())) return nullptr;
    return _renderers[size_t(index)].get();
}

void List::beforeViewPortValidation() {
    if (isInvalid(Invalidation::DATA)) syncRenderers();
}

void List::releaseRenderer(size_t i) {
    auto renderer = _renderers[i];
    renderer->removeEventListener(_rendererSubs[i]);
    _renderers.erase(_renderers.begin() + long(i));
    _rendererSubs.erase(_rendererSubs.begin() + long(i));
    if (auto* ir = dynamic_cast<IListItemRenderer*>(renderer.get())) ir->setOwner(nullptr);
    _content->removeChild(renderer);
    renderer->dispose();
}

void List::syncRenderers() {
    if (_renderersStyleName != _customRendererStyleName) {
        while (!_renderers.empty())
            releaseRenderer(_renderers.size() - 1);
        _renderersStyleName = _customRendererStyleName;
    }
    size_t count = _data ? size_t(_data->length()) : 0;
    while (_renderers.size() > count)
        releaseRenderer(_renderers.size() - 1);
    _syncing = true;
    std::weak_ptr<DisplayObject> weak = weak_from_this();
    for (size_t i = 0; i < count; ++i) {
        if (i >= _renderers.size()) {
            std::shared_ptr<Control> made =
                _factory ? _factory() : std::make_shared<DefaultListItemRenderer>();
            if (!made || !dynamic_cast<IListItemRenderer*>(made.get())) {
                trace("List - the item renderer factory made no item renderer");
                break;
            }
            if (!_renderersStyleName.empty()) made->addStyleName(_renderersStyleName);
            _renderers.push_back(made);
            std::weak_ptr<DisplayObject> weakRenderer = made;
            _rendererSubs.push_back(made->addEventListener(Event::CHANGE, [weak, weakRenderer](Event&) {
                auto self = weak.lock();
                auto r = weakRenderer.lock();
                auto* ir = dynamic_cast<IListItemRenderer*>(r.get());
                if (self && ir) static_cast<List&>(*self).onRendererChange(*ir);
            }));
            _content->addChild(made);
            _dirtyFrom = std::min(_dirtyFrom, int(i));
        }
        auto* ir = dynamic_cast<IListItemRenderer*>(_renderers[i].get());
        ir->setIndex(int(i));
        ir->setOwner(this);
        if (int(i) >= _dirtyFrom) ir->setData(*_data->itemAt(int(i)));
        ir->setIsSelected(int(i) == _selectedIndex);
    }
    _syncing = false;
    _dirtyFrom = INT_MAX;
    _content->invalidateLayout();
}

void List::onRendererChange(IListItemRenderer& renderer) {
    if (_syncing) return;
    if (!_isSelectable) {
        _syncing = true;
        renderer.setIsSelected(false);
        _syncing = false;
        return;
    }
    if (renderer.isSelected()) setSelectedIndex(renderer.index());
}

void List::dispose() {
    unwatch();
    while (!_renderers.empty())
        releaseRenderer(_renderers.size() - 1);
    Scroller::dispose();
}

}  // namespace tarsel
