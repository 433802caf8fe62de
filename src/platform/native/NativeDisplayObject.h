// The base of everything on the native stage, which is drawn over the display list in the same window:
// position, scale, rotation (degrees), alpha, visibility, a scroll rectangle, a mask, pointer targeting and
// bubbling events. Held by std::shared_ptr (make them with std::make_shared); a container owns its
// children and each child keeps a raw pointer to its parent.
//
// Subclasses draw through `renderSelf` and decide where they take the pointer through `hitSelf`: a text
// field, for one, takes it only over its links, so drags reach what lies below.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/native/NativeRenderContext.h"

namespace tarsel {

class NativeSprite;
class NativeStage;

// What pointer events of the native stage carry ("mouseDown", "mouseUp", "click").
struct NativePointer {
    int touchId = 0;
    double stageX = 0, stageY = 0;
    double localX = 0, localY = 0;  // in the current target's coordinates when it was dispatched
};

class NativeDisplayObject : public EventDispatcher, public std::enable_shared_from_this<NativeDisplayObject> {
  public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";

    NativeDisplayObject() = default;
    ~NativeDisplayObject() override;

    // This object as a shared pointer to its own class (T must be what it is); empty while it is being made.
    template <class T>
    std::shared_ptr<T> self() {
        return std::static_pointer_cast<T>(weak_from_this().lock());
    }

    // ---- Placement
    double x() const { return _x; }
    virtual void setX(double value);
    double y() const { return _y; }
    virtual void setY(double value);
    double scaleX() const { return _scaleX; }
    virtual void setScaleX(double value);
    double scaleY() const { return _scaleY; }
    virtual void setScaleY(double value);
    // Degrees, as the native stage counts them.
    double rotation() const { return _rotation; }
    virtual void setRotation(double degrees);
    double alpha() const { return _alpha; }
    // Clamped to 0..1; NaN leaves it as it was.
    virtual void setAlpha(double value);
    bool visible() const { return _visible; }
    virtual void setVisible(bool value) { _visible = value; }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // Clips this object to a rectangle of its own coordinates and shifts its content by the rectangle's
    // origin, so the content scrolls inside it.
    const std::optional<Rectangle>& scrollRect() const { return _scrollRect; }
    void setScrollRect(std::optional<Rectangle> rect) { _scrollRect = rect; }

    // Another native sprite whose filled rectangles (its own and its descendants', where they lie on the
    // screen) clip this object by their union. A sprite in use as a mask is never drawn and never takes the
    // pointer. nullptr removes the mask.
    const std::shared_ptr<NativeSprite>& mask() const { return _mask; }
    void setMask(std::shared_ptr<NativeSprite> mask);
    bool isMask() const { return _maskUsers > 0; }

    // False: the object is never the target of the pointer itself (its children still can be).
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool value) { _mouseEnabled = value; }

    // ---- Tree
    virtual NativeSprite* asSprite() { return nullptr; }
    virtual NativeStage* asNativeStage() { return nullptr; }
    NativeSprite* parent() const { return _parent; }
    // The native stage this object is on, or nullptr.
    NativeStage* stage() const;
    // Takes this object out of its parent, if any.
    void removeFromParent();

    // ---- Coordinates
    // Local to parent (with the scroll rectangle's shift).
    Matrix transformationMatrix() const;
    // Local to stage (to the topmost ancestor when not on a stage).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;
    // The screen area clipping this object: its own and its ancestors' masks and scroll rectangles.
    ClipRegion clipRegion() const;

    // ---- Pointer
    // The object that takes the pointer at a stage point: this, one of its descendants, or nullptr.
    virtual NativeDisplayObject* hitTarget(const Point& stagePoint);

    // ---- Focus
    // The stage takes the keyboard focus away from this object: a press began somewhere else. Objects
    // that keep their own focus state (text editors) end it here; the default has nothing to end.
    virtual void releaseFocus() {}

    // ---- Drawing
    // Appends this object and its children to the context, clipped by `clip` (already met with the
    // ancestors' masks and scroll rectangles).
    void render(NativeRenderContext& context, const Matrix& parentMatrix, double parentAlpha,
                const ClipRegion& clip);

    // Adds the stage rectangles this object fills (bounding boxes where rotated), children included.
    virtual void collectFillRects(const Matrix& matrix, std::vector<Rectangle>& out) const;

    // Display objects bubble through their native parents.
    void dispatchEvent(Event& event) override;

  protected:
    // Draws the object itself in local coordinates under `matrix` (local to stage).
    virtual void renderSelf(NativeRenderContext& context, const Matrix& matrix, double alpha,
                            const ClipRegion& clip);
    // Whether the object itself (not its children) covers a local point.
    virtual bool hitSelf(const Point& local);
    // Children, drawn after renderSelf; none in the base.
    virtual void renderChildren(NativeRenderContext&, const Matrix&, double, const ClipRegion&) {}
    // Whether a stage point passes this object's own scroll rectangle and mask.
    bool passesClip(const Point& stagePoint) const;
    // The mask's region on the screen (bounded; empty when the mask draws nothing).
    ClipRegion maskRegion() const;

    // Run just before ADDED_TO_STAGE / REMOVED_FROM_STAGE goes out; named apart from the handlers subclasses
    // keep for those events, which must not override them by accident.
    virtual void enteredStage() {}
    virtual void leftStage() {}

  private:
    friend class NativeSprite;
    void setParent(NativeSprite* parent);
    void notifyStage(NativeStage* before, NativeStage* after);

    double _x = 0, _y = 0;
    double _scaleX = 1, _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    std::string _name;
    std::optional<Rectangle> _scrollRect;
    std::shared_ptr<NativeSprite> _mask;
    int _maskUsers = 0;
    NativeSprite* _parent = nullptr;
};

}  // namespace tarsel
