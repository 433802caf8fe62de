/*
 * Stands in for a web page: it logs calls, passes each address to the stage's page opener and
 * paints a panel with the address on it. Load reports are posted to the loop, so listeners hear
 * them after loadURL() has returned. Once dispose() has run, the methods that change the view
 * return without effect and pending reports are dropped.
 */
#include "platform/native/WebView.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/Callback.h"
#include "platform/core/Loop.h"
#include "platform/native/NativeStage.h"
#include "platform/ui/TextRasterizer.h"

namespace tarsel {

WebView::WebView() = default;

WebView::~WebView() {
    if (_label) _label->dispose();
}

void WebView::setStage(const std::shared_ptr<NativeStage>& stage) {
    if (_disposed) return;
    _calls.push_back(stage ? "stage" : "stage none");
    if (stage) {
        stage->addChild(shared_from_this());
    } else {
        removeFromParent();
    }
}

void WebView::loadURL(const std::string& url) {
    if (_disposed) return;
    _location = url;
    _calls.push_back("load " + url);
    if (auto* st = stage()) invokeIf(st->services().openPage, url);
    // Without a current loop there is nothing to post to, so the load is logged and opened but not
    // reported.
    if (!Loop::hasCurrent()) return;
    Loop::current().post(weakLambda(self<WebView>(), [url](WebView& view) {
        // A newer load supersedes an older one: with A then B loaded before the loop runs, A's
        // report finds B in _location and stops.
        if (view._disposed || view._location != url) return;
        view.dispatchEventWith(LOCATION_CHANGE, false, url);
        // A listener of the address change may have disposed of the view or loaded another address.
        if (!view._disposed && view._location == url) view.dispatchEventWith(Event::COMPLETE, false, url);
    }));
}

void WebView::setViewPort(const Rectangle& rect) {
    if (_disposed) return;
    _viewPort = rect;
    std::ostringstream s;
    s << "viewPort " << rect.x << "," << rect.y << "," << rect.width << "," << rect.height;
    _calls.push_back(s.str());
}

void WebView::dispose() {
    if (_disposed) return;
    _calls.push_back("dispose");
    // Set before the removal, so code that runs during it already finds the view disposed.
    _disposed = true;
    removeFromParent();
    removeEventListeners();
}

bool WebView::hitSelf(const Point& local) {
    return _viewPort.contains(local.x, local.y);
}

void WebView::renderSelf(NativeRenderContext& context, const Matrix& matrix, double alpha,
                         const ClipRegion& clip) {
    if (_viewPort.isEmpty()) return;
    context.fillRect(matrix, _viewPort, 0x1A1816, alpha, clip);
    // Laying out and rasterizing text is costly, so the texture is kept until the address changes.
    if (_location != _labelText) {
        if (_label) _label->dispose();
        _label.reset();
        _labelText = _location;
        TextFormat f{"_sans", 14, 0xE5E5E5};
        // A viewport 324 wide leaves 300 for the text; the lower limit of 1 keeps the width
        // positive in a very narrow one.
        auto layout = TextRasterizer::layOut(_location, f, std::max(1.0, _viewPort.width - 24), true);
        auto bmp = TextRasterizer::render(layout, f, layout.width);
        if (bmp.width > 0 && bmp.height > 0)
            _label = Texture::fromPixels(bmp.width, bmp.height, std::move(bmp.rgba));
    }
    if (!_label) return;
    double w = _label->width(), h = _label->height();
    double x = _viewPort.x + (_viewPort.width - w) / 2, y = _viewPort.y + (_viewPort.height - h) / 2;
    std::array<Vertex, 4> v;
    Point p[4] = {matrix.transform(x, y), matrix.transform(x + w, y), matrix.transform(x, y + h),
                  matrix.transform(x + w, y + h)};
    float uv[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        v[i].x = float(p[i].x), v[i].y = float(p[i].y);
        v[i].u = uv[i][0], v[i].v = uv[i][1];
        v[i].a = uint8_t(std::lround(255 * std::clamp(alpha, 0.0, 1.0)));
    }
    // Clipped to the viewport as well, so a label taller than the panel doesn't spill over its
    // edges.
    context.drawQuad(v, _label->root(), clip.intersected(matrix.transformRect(_viewPort)));
}

}  // namespace tarsel
