// A native container with its own filled rectangles, drawn under its children. Children are drawn in
// order, the last on top; adding a child that is already here moves it to the top (bring to front).
// A sprite takes a click when a touch begins and ends on it or on something inside it.
#pragma once

#include <memory>
#include <vector>

#include "platform/native/NativeDisplayObject.h"
#include "platform/native/NativeGraphics.h"

namespace tarsel {

class NativeSprite : public NativeDisplayObject {
  public:
    ~NativeSprite() override;

    NativeSprite* asSprite() override { return this; }

    NativeGraphics& graphics() { return _graphics; }
    const NativeGraphics& graphics() const { return _graphics; }

    // ---- Children
    // Adds on top; a child of another container leaves it first. Adding this sprite or one of its
    // ancestors is refused.
    void addChild(const std::shared_ptr<NativeDisplayObject>& child);
    // `index` is clamped to 0..numChildren.
    void addChildAt(const std::shared_ptr<NativeDisplayObject>& child, int index);
    // False when it was not a child.
    bool removeChild(const std::shared_ptr<NativeDisplayObject>& child);
    bool removeChild(NativeDisplayObject* child);
    std::shared_ptr<NativeDisplayObject> removeChildAt(int index);
    void removeChildren();
    std::shared_ptr<NativeDisplayObject> getChildAt(int index) const;
    // -1 when it is not a child.
    int getChildIndex(const NativeDisplayObject* child) const;
    void setChildIndex(const std::shared_ptr<NativeDisplayObject>& child, int index);
    // Moves a child to the top of this container.
    void bringToFront(const std::shared_ptr<NativeDisplayObject>& child) {
        setChildIndex(child, numChildren());
    }
    int numChildren() const { return int(_children.size()); }
    const std::vector<std::shared_ptr<NativeDisplayObject>>& children() const { return _children; }
    // This sprite or a descendant of it.
    bool contains(const NativeDisplayObject* object) const;

    // False: children are not targets of their own; a hit on one makes this sprite the target.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool value) { _mouseChildren = value; }

    NativeDisplayObject* hitTarget(const Point& stagePoint) override;

    void collectFillRects(const Matrix& matrix, std::vector<Rectangle>& out) const override;

  protected:
    void renderSelf(NativeRenderContext& context, const Matrix& matrix, double alpha,
                    const ClipRegion& clip) override;
    void renderChildren(NativeRenderContext& context, const Matrix& matrix, double alpha,
                        const ClipRegion& clip) override;
    bool hitSelf(const Point& local) override { return _graphics.contains(local.x, local.y); }

  private:
    void detach(size_t index);

    NativeGraphics _graphics;
    std::vector<std::shared_ptr<NativeDisplayObject>> _children;
    bool _mouseChildren = true;
};

}  // namespace tarsel
