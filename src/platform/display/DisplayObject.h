// The base of everything on the display list: position, scale, rotation, pivot, alpha, visibility,
// touchability, bounds, coordinate conversion, hit testing and bubbling events. Objects are held by
// std::shared_ptr (make them with std::make_shared); a container owns its children and each child keeps a
// raw pointer to its parent. Setters are virtual so views can react to them (a tween of y runs setY).
#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/RenderList.h"

namespace tarsel {

class DisplayObjectContainer;
class Stage;
class FragmentFilter;

// What flattening carries down the tree.
struct RenderState {
    Matrix matrix;  // local to stage
    double alpha = 1;
    bool hasClip = false;
    Rectangle clip;
    BlendMode blendMode = BlendMode::NORMAL;
    int colorMatrix = -1;
    // What can still show, in stage coordinates (the stage met with every clip above, grown where a
    // drop shadow reaches out): the commands of an object wholly outside it are dropped.
    bool culls = false;
    Rectangle cull;
};

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject();
    ~DisplayObject() override;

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
    double pivotX() const { return _pivotX; }
    virtual void setPivotX(double value);
    double pivotY() const { return _pivotY; }
    virtual void setPivotY(double value);
    double scaleX() const { return _scaleX; }
    virtual void setScaleX(double value);
    double scaleY() const { return _scaleY; }
    virtual void setScaleY(double value);
    // The mean of both; setting sets both.
    double scale() const { return (_scaleX + _scaleY) / 2; }
    virtual void setScale(double value);
    // Radians, kept within -pi..pi.
    double rotation() const { return _rotation; }
    virtual void setRotation(double radians);

    // Size of the bounds in the parent's space; setting it scales the object.
    virtual double width();
    virtual void setWidth(double value);
    virtual double height();
    virtual void setHeight(double value);

    // ---- Look and input
    double alpha() const { return _alpha; }
    // Clamped to 0..1; NaN leaves the alpha as it was.
    virtual void setAlpha(double value);
    bool visible() const { return _visible; }
    virtual void setVisible(bool value);
    bool touchable() const { return _touchable; }
    virtual void setTouchable(bool value) { _touchable = value; }
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { assignDrawn(_blendMode, mode); }
    const std::shared_ptr<FragmentFilter>& filter() const { return _filter; }
    // Replaces any earlier filter; nullptr removes it.
    void setFilter(std::shared_ptr<FragmentFilter> filter) {
        _filter = std::move(filter);
        noteChange();
    }

    // ---- Tree
    DisplayObjectContainer* parent() const { return _parent; }
    // The topmost ancestor (this object when it has no parent).
    DisplayObject* root();
    // The stage this object is on, or nullptr.
    Stage* stage();
    // Removes this object from its parent, if any.
    void removeFromParent(bool dispose = false);
    virtual Stage* asStage() { return nullptr; }
    virtual DisplayObjectContainer* asContainer() { return nullptr; }

    // ---- Geometry
    // Local to parent: translate(-pivot), scale, rotate, translate(x, y).
    Matrix transformationMatrix() const;
    // Local to `targetSpace` (nullptr: the space the root is placed in, the stage's for objects on it).
    Matrix getTransformationMatrix(DisplayObject* targetSpace);
    // The bounds in `targetSpace` (nullptr: as above; this: own space).
    virtual Rectangle getBounds(DisplayObject* targetSpace);
    Point localToGlobal(const Point& local);
    Point globalToLocal(const Point& global);
    // The object under a point of this object's space: this, a descendant, or nullptr. Invisible and
    // untouchable objects are never hit.
    virtual DisplayObject* hitTest(const Point& local);

    // ---- Events: bubbling ones travel from the target up to the root.
    void dispatchEvent(Event& event) override;

    // Drops listeners and the filter. Views extend it to release what they made.
    virtual void dispose();

    // ---- Flattening (used by the stage; subclasses add their quads in renderSelf).
    void render(RenderList& list, const RenderState& parentState);

  protected:
    // Counts a change of what this object draws, unless none of it can show now: off any stage, or
    // itself or an ancestor invisible or transparent.
    void noteChange();
    // The same for a change of this object's own visibility or alpha, which counts even as it hides.
    void noteParentChange();
    // Assigns and notes a change when the value is new.
    template <class T>
    void assignDrawn(T& field, const T& value) {
        if (field == value) return;
        field = value;
        noteChange();
    }
    virtual void renderSelf(RenderList& /*list*/, const RenderState& /*state*/) {}
    // Appends a quad command with this state's clip, blend and colour matrix.
    static DrawCommand& pushCommand(RenderList& list, const RenderState& state);

  private:
    friend class DisplayObjectContainer;
    // renderSelf, then for an object without children the culling of what it drew.
    void drawSelf(RenderList& list, const RenderState& state);
    void setParent(DisplayObjectContainer* parent) { _parent = parent; }

    double _x = 0, _y = 0;
    double _pivotX = 0, _pivotY = 0;
    double _scaleX = 1, _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    std::string _name;
    BlendMode _blendMode = BlendMode::AUTO;
    std::shared_ptr<FragmentFilter> _filter;
    DisplayObjectContainer* _parent = nullptr;
};

}  // namespace tarsel
