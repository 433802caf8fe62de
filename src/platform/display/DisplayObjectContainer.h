// A display object with children drawn in order (the last on top), and an optional clip rectangle in its own
// space that cuts what the children draw and where they can be hit. Removing a child only drops the
// container's reference; `dispose` true also disposes it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace tarsel {

class DisplayObjectContainer : public DisplayObject {
  public:
    using Ptr = std::shared_ptr<DisplayObject>;

    ~DisplayObjectContainer() override;

    DisplayObjectContainer* asContainer() override { return this; }

    // Adds on top. A child that has a parent leaves it first. Returns the child.
    // The four below are virtual so that a control can take children into a part of its own (a panel's
    // scrolling content); the base versions never go through the overrides.
    virtual Ptr addChild(Ptr child);
    // Index clamped to 0..numChildren.
    virtual Ptr addChildAt(Ptr child, int index);
    // nullptr when it is not a child here.
    virtual Ptr removeChild(DisplayObject* child, bool dispose = false);
    Ptr removeChild(const Ptr& child, bool dispose = false) { return removeChild(child.get(), dispose); }
    virtual Ptr removeChildAt(int index, bool dispose = false);
    // Every child, from the last to the first.
    void removeChildren(bool dispose = false);
    // Children in [begin, end]; end -1 is the last one.
    void removeChildren(int begin, int end, bool dispose = false);

    // A negative index counts from the end; nullptr out of range.
    Ptr getChildAt(int index) const;
    Ptr getChildByName(const std::string& name) const;
    // -1 when it is not a child here.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    int numChildren() const { return int(_children.size()); }
    const std::vector<Ptr>& children() const { return _children; }
    // True for this container and every descendant.
    bool contains(const DisplayObject* object) const;

    const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rectangle> clip) { assignDrawn(_clipRect, clip); }

    // Dispatches a (non-bubbling) copy of the event type to this container and every descendant.
    void broadcastEventWith(const std::string& type, std::any data = {});
    // As broadcastEventWith, only to objects that listen for it (cheap for every-frame events).
    void broadcastToListeners(const std::string& type);

    Rectangle getBounds(DisplayObject* targetSpace) override;
    DisplayObject* hitTest(const Point& local) override;
    // Disposes the children too.
    void dispose() override;

  protected:
    void renderSelf(RenderList& list, const RenderState& state) override;

  private:
    void collect(std::vector<std::weak_ptr<DisplayObject>>& out, const std::string& listenerType);

    std::vector<Ptr> _children;
    std::optional<Rectangle> _clipRect;
};

}  // namespace tarsel
