/*
 * Keeps a native text field in step with a control of the display list. Setters only store values
 * and raise invalidation flags; draw() later pushes them to the field, measures the text and sets
 * the visible rectangle. Placement runs apart from layout: a frame listener, active on the stage,
 * and renderSelf() both end in follow(), which copies the parent's transformation to the
 * container. The native parts come into being in initialize(), so code that can run earlier checks
 * for them.
 */
#include "layout/text/TextFieldViewPortExt.h"

#include <cmath>

#include "base/utils/platform/StageReference.h"
#include "platform/core/Callback.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeStage.h"

namespace tarsel {

namespace {

constexpr double PI = 3.14159265358979323846;
// The display list draws at the native stage's resolution here: one point is one native pixel.
constexpr double CONTENT_SCALE_FACTOR = 1;

std::optional<NativeTextFormat> toNative(const std::optional<TextFormat>& f) {
    if (!f) return std::nullopt;
    return NativeTextFormat::fromTextFormat(*f);
}

// NaN stands for an unset size and never equals itself, so a plain == would see a change between
// two unset sizes.
bool sameSize(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

TextFieldViewPortExt::TextFieldViewPortExt(std::shared_ptr<INativeMask> maskNat) : _mask(std::move(maskNat)) {
    // Listeners on the view port itself die with it.
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { onAddedToStage(); });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { onRemovedFromStage(); });
}

TextFieldViewPortExt::~TextFieldViewPortExt() {
    // The container hangs on the native stage, outside this object's own display tree, so it must
    // be taken off there explicitly or the text could outlive its control on the screen.
    if (_container) _container->removeFromParent();
}

// ---- Content

void TextFieldViewPortExt::setTextFormat(const std::optional<TextFormat>& format) {
    TextViewPort::setTextFormat(format);
    // Overwrites a native format set earlier, and an empty kit format clears it: of the two
    // setters, the one called last wins.
    setNativeTextFormat(toNative(format));
}

void TextFieldViewPortExt::setDisabledTextFormat(const std::optional<TextFormat>& format) {
    TextViewPort::setDisabledTextFormat(format);
    setNativeDisabledTextFormat(toNative(format));
}

void TextFieldViewPortExt::setNativeTextFormat(const std::optional<NativeTextFormat>& format) {
    set(_textFormat, format, Invalidation::STYLES);
}

void TextFieldViewPortExt::setNativeDisabledTextFormat(const std::optional<NativeTextFormat>& format) {
    set(_disabledTextFormat, format, Invalidation::STYLES);
}

void TextFieldViewPortExt::setTextPaddings(double top, double right, double bottom, double left) {
    TextViewPort::setTextPaddings(top, right, bottom, left);
    set(_paddingTop, top, Invalidation::STYLES);
    set(_paddingRight, right, Invalidation::STYLES);
    set(_paddingBottom, bottom, Invalidation::STYLES);
    set(_paddingLeft, left, Invalidation::STYLES);
}

void TextFieldViewPortExt::setScrollPosition(double h, double v) {
    if (h == horizontalScrollPosition() && v == verticalScrollPosition()) return;
    ViewPort::setScrollPosition(h, v);
    // The text is not redrawn on scroll, but the container's scroll rectangle moves.
    invalidate(Invalidation::SCROLL);
}

// ---- Sizes

double TextFieldViewPortExt::visibleWidth() const {
    return std::isnan(_explicitVisibleWidth) ? _actualVisibleWidth : _explicitVisibleWidth;
}

void TextFieldViewPortExt::setVisibleWidth(double v) {
    if (std::isnan(v) && std::isnan(_explicitVisibleWidth)) return;
    if (sameSize(v, _explicitVisibleWidth)) return;
    _explicitVisibleWidth = v;
    // Fixing the width at the value last laid out changes nothing visible: 300 after an actual 300
    // needs no new layout. Going back to NaN does, because the width must be worked out again.
    if (!sameSize(v, _actualVisibleWidth)) invalidate(Invalidation::SIZE);
}

double TextFieldViewPortExt::visibleHeight() const {
    return std::isnan(_explicitVisibleHeight) ? _actualVisibleHeight : _explicitVisibleHeight;
}

void TextFieldViewPortExt::setVisibleHeight(double v) {
    if (std::isnan(v) && std::isnan(_explicitVisibleHeight)) return;
    if (sameSize(v, _explicitVisibleHeight)) return;
    _explicitVisibleHeight = v;
    if (!sameSize(v, _actualVisibleHeight)) invalidate(Invalidation::SIZE);
}

double TextFieldViewPortExt::minVisibleWidth() const {
    return std::isnan(_explicitMinVisibleWidth) ? _actualMinVisibleWidth : _explicitMinVisibleWidth;
}

void TextFieldViewPortExt::setMinVisibleWidth(double v) {
    if (std::isnan(v)) {
        if (std::isnan(_explicitMinVisibleWidth)) return;
        _explicitMinVisibleWidth = UNSET;
        _actualMinVisibleWidth = 0;
        invalidate(Invalidation::SIZE);
        return;
    }
    // Read before the members are overwritten, as the test below needs the previous minimum.
    double old = minVisibleWidth();
    _explicitMinVisibleWidth = v;
    _actualMinVisibleWidth = v;
    // A minimum matters only while the width is automatic, and then only if the width is below the
    // new one or was resting on the old one. With an actual width of 200 and an old minimum of
    // 200, lowering it to 150 lays out again, since the text may now shrink; with an actual width
    // of 300 it does not.
    if (std::isnan(_explicitVisibleWidth) && (_actualVisibleWidth < v || _actualVisibleWidth == old))
        invalidate(Invalidation::SIZE);
}

double TextFieldViewPortExt::minVisibleHeight() const {
    return std::isnan(_explicitMinVisibleHeight) ? _actualMinVisibleHeight : _explicitMinVisibleHeight;
}

void TextFieldViewPortExt::setMinVisibleHeight(double v) {
    if (std::isnan(v)) {
        if (std::isnan(_explicitMinVisibleHeight)) return;
        _explicitMinVisibleHeight = UNSET;
        _actualMinVisibleHeight = 0;
        invalidate(Invalidation::SIZE);
        return;
    }
    double old = minVisibleHeight();
    _explicitMinVisibleHeight = v;
    _actualMinVisibleHeight = v;
    if (std::isnan(_explicitVisibleHeight) && (_actualVisibleHeight < v || _actualVisibleHeight == old))
        invalidate(Invalidation::SIZE);
}

void TextFieldViewPortExt::setMaxVisibleWidth(double v) {
    if (std::isnan(v)) {
        trace("TextFieldViewPortExt - maxVisibleWidth cannot be NaN");
        return;
    }
    double old = _maxVisibleWidth;
    _maxVisibleWidth = v;
    // The mirror of the minimum: at an actual width of 400 and an old maximum of 400, raising it
    // to 500 may let the text widen, so it is laid out again. At an actual width of 300 the same
    // change does nothing.
    if (std::isnan(_explicitVisibleWidth) && (_actualVisibleWidth > v || _actualVisibleWidth == old))
        invalidate(Invalidation::SIZE);
}

void TextFieldViewPortExt::setMaxVisibleHeight(double v) {
    if (std::isnan(v)) {
        trace("TextFieldViewPortExt - maxVisibleHeight cannot be NaN");
        return;
    }
    double old = _maxVisibleHeight;
    _maxVisibleHeight = v;
    if (std::isnan(_explicitVisibleHeight) && (_actualVisibleHeight > v || _actualVisibleHeight == old))
        invalidate(Invalidation::SIZE);
}

// ---- Life cycle

void TextFieldViewPortExt::initialize() {
    _container = std::make_shared<NativeSprite>();
    // Stays hidden until onFrame() has checked the control and its ancestors, so the text doesn't
    // show up unplaced.
    _container->setVisible(false);
    _field = std::make_shared<HtmlTextField>();
    // Together with word wrap this lets the height follow the text at a given width; draw() relies
    // on it when it sets the width and reads the height back.
    _field->setAutoSize(TextFieldAutoSize::LEFT);
    _field->setSelectable(false);
    _field->setMouseWheelEnabled(false);
    _field->setWordWrap(true);
    _field->setMultiline(true);
    // The view port owns the field and the field keeps this listener, so the view port is captured
    // weakly; a strong capture would keep both alive for good. An event without a string is
    // dropped.
    _field->addEventListener(HtmlTextField::LINK,
                             weakLambda(weak_from_this(), [](DisplayObject& view, Event& e) {
                                 if (const auto* text = e.dataAs<std::string>())
                                     view.dispatchEventWith(TRIGGERED, false, *text);
                             }));
    _container->addChild(_field);
    if (auto sprite = std::dynamic_pointer_cast<NativeSprite>(_mask)) _container->setMask(sprite);
}

double TextFieldViewPortExt::gpuStageWidth() {
    // Text can be measured before the control is on a stage. With no stage at all the result is 0,
    // and an automatic width then grows only to an explicit minimum.
    if (auto gpu = StageReference::getGpuStage()) return gpu->stageWidth();
    if (Stage* s = stage()) return s->stageWidth();
    return 0;
}

void TextFieldViewPortExt::draw() {
    bool stylesInvalid = isInvalid(Invalidation::STYLES);
    bool sizeInvalid = isInvalid(Invalidation::SIZE);
    bool scrollInvalid = isInvalid(Invalidation::SCROLL);
    if (stylesInvalid) {
        _fieldStyle.applyTo(*_field);
        _field->setCacheAsBitmap(_cacheAsBitmap);
        _field->setX(_paddingLeft);
        _field->setY(_paddingTop);
    }
    if (isInvalid(Invalidation::DATA | Invalidation::STYLES | Invalidation::STATE)) {
        // The style sheet or the format goes in before the text, so that the line metrics and the
        // height read further down belong to the new look. A disabled control without a disabled
        // format uses the normal one.
        if (_fieldStyle.styleSheet) {
            _field->setStyleSheet(_fieldStyle.styleSheet);
        } else {
            _field->setStyleSheet(std::nullopt);
            if (!isEnabled() && _disabledTextFormat) {
                _field->setDefaultTextFormat(*_disabledTextFormat);
            } else if (_textFormat) {
                _field->setDefaultTextFormat(*_textFormat);
            }
        }
        if (isHTML()) {
            _field->setHtmlText(text());
        } else {
            _field->setText(text());
        }
        _scrollStep = _field->getLineMetrics(0).height * CONTENT_SCALE_FACTOR;
    }

    // An explicit width is taken as it is, past both limits. Otherwise the stage width counts:
    // 1024 with a maximum of 600 gives 600, but a minimum of 1200 gives 1200, because the maximum
    // is then no longer looked at.
    double width = _explicitVisibleWidth;
    if (std::isnan(width)) {
        width = gpuStageWidth();
        if (!std::isnan(_explicitMinVisibleWidth) && _explicitMinVisibleWidth > width) {
            width = _explicitMinVisibleWidth;
        } else if (_maxVisibleWidth < width) {
            width = _maxVisibleWidth;
        }
    }
    // The width comes before the height is read, since wrapping decides the height. A width of 300
    // with side paddings of 10 and 20 leaves 270 for the field; paddings wider than the whole give
    // 0, not a negative width.
    _field->setWidth(std::max(0.0, width - _paddingLeft - _paddingRight));
    double contentHeight = _field->height() + _paddingTop + _paddingBottom;
    double height = _explicitVisibleHeight;
    if (std::isnan(height)) {
        height = contentHeight;
        if (!std::isnan(_explicitMinVisibleHeight) && _explicitMinVisibleHeight > height) {
            height = _explicitMinVisibleHeight;
        } else if (_maxVisibleHeight < height) {
            height = _maxVisibleHeight;
        }
    }
    // The measured height is that of the whole content, not of the visible part: 520 of text in a
    // visible height of 200 leaves 320 to scroll. A change of the visible height alone therefore
    // shows only in sizeInvalid. saveMeasurements() must stay the left operand, or a set flag
    // would skip the call.
    bool sizeChanged = saveMeasurements(width, contentHeight, width, contentHeight) || sizeInvalid;
    _actualVisibleWidth = width;
    _actualVisibleHeight = height;
    _actualMinVisibleWidth = width;
    _actualMinVisibleHeight = height;
    if (sizeChanged || scrollInvalid)
        _container->setScrollRect(
            Rectangle{horizontalScrollPosition(), verticalScrollPosition(), width, height});
}

// ---- Stage and frames

void TextFieldViewPortExt::onAddedToStage() {
    // The container must exist before it can be put on the native stage.
    initializeNow();
    if (auto native = StageReference::getStage()) native->addChild(_container);
    if (!_frameSub) _frameSub = addEventListener(Event::ENTER_FRAME, [this](Event&) { onFrame(); });
}

void TextFieldViewPortExt::onRemovedFromStage() {
    if (_container) _container->removeFromParent();
    if (_frameSub) removeEventListener(_frameSub);
}

void TextFieldViewPortExt::onFrame() {
    if (!_container) return;
    double alpha = 1;
    // One hidden ancestor hides the text, and the alphas multiply: 0.5 inside a parent of 0.5
    // gives 0.25. The native container inherits neither from the display list.
    for (DisplayObject* o = this; o; o = o->parent()) {
        if (!o->visible()) {
            _container->setVisible(false);
            return;
        }
        alpha *= o->alpha();
    }
    _container->setVisible(true);
    // Also here, not only when drawn: a parent faded out or clipped away is not drawn at all.
    follow(alpha);
}

// Adds nothing to the render list, as the native field shows the text itself; the pass only brings
// the container into place.
void TextFieldViewPortExt::renderSelf(RenderList&, const RenderState& state) {
    follow(state.alpha);
}

void TextFieldViewPortExt::follow(double alpha) {
    if (!_container || !parent()) return;
    // The parent's matrix is used, so the view port's own x and y don't move the container;
    // scrolling shows through the scroll rectangle instead.
    Matrix m = parent()->getTransformationMatrix(nullptr);
    auto native = StageReference::getStage();
    // Converts to the native stage's units: with a contents scale of 2, f is 0.5 and a tx of 300
    // becomes 150.
    double f = CONTENT_SCALE_FACTOR / (native ? native->contentsScaleFactor() : 1);
    _container->setX(m.tx * f);
    _container->setY(m.ty * f);
    double sx = std::sqrt(m.a * m.a + m.b * m.b);
    double sy = std::sqrt(m.c * m.c + m.d * m.d);
    // Lengths lose the sign, so a negative determinant, meaning a mirrored control, is put into
    // the y scale. For a = -1, d = 1 this gives scales 1 and -1 with a rotation of 180 degrees,
    // which together are the same horizontal flip.
    if (m.a * m.d - m.b * m.c < 0) sy = -sy;
    _container->setScaleX(sx * f);
    _container->setScaleY(sy * f);
    _container->setRotation(std::atan2(m.b, m.a) * 180 / PI);
    _container->setAlpha(alpha);
}

}  // namespace tarsel
