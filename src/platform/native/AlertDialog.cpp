/*
 * Draws one question at a time and keeps the others in a process-wide queue. `show` opens a dialog
 * at once or parks it beside a weak reference to its stage; `open` makes it the current one, lays
 * it out and adds it to the stage. A tap reaches `answer` through the click listener, which takes
 * the dialog down immediately but leaves the callback and the opening of the next dialog to the
 * loop. `layOut` rebuilds panel, button rectangles and text textures together, and drawing calls
 * it again when the stage has changed size.
 */
#include "platform/native/AlertDialog.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Loop.h"
#include "platform/core/ProcessState.h"
#include "platform/native/NativeStage.h"
#include "platform/ui/TextRasterizer.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { AlertDialog::dismissAll(); });

}  // namespace

namespace {

// `open` shares ownership of the dialog on screen. The waiting entries hold their stages weakly,
// so a queued question does not keep a closed stage alive.
struct Queue {
    std::shared_ptr<AlertDialog> open;
    std::deque<std::pair<std::shared_ptr<AlertDialog>, std::weak_ptr<NativeStage>>> waiting;
};

Queue& queue() {
    static Queue q;
    return q;
}

constexpr double PANEL_WIDTH = 320;
constexpr double PADDING = 16;
constexpr double BUTTON_HEIGHT = 44;
constexpr uint32_t BACKDROP_COLOR = 0x29241E;
constexpr double BACKDROP_ALPHA = 0.6;

// Wraps the text at `maxWidth` and draws it into a new texture that the caller must dispose. The
// sizes are set even when the bitmap is empty and the result is null, so the caller can use them
// for spacing either way.
std::shared_ptr<Texture> textTexture(const std::string& text, const TextFormat& f, double maxWidth,
                                     double& outW, double& outH) {
    auto layout = TextRasterizer::layOut(text, f, maxWidth, true);
    outW = std::ceil(layout.width);
    outH = std::ceil(layout.height);
    auto bmp = TextRasterizer::render(layout, f, layout.width);
    if (bmp.width <= 0 || bmp.height <= 0) return nullptr;
    return Texture::fromPixels(bmp.width, bmp.height, std::move(bmp.rgba));
}

}  // namespace

AlertDialog::AlertDialog(std::string title, std::string message, std::vector<std::string> buttons,
                         Callback onAnswer)
    : _title(std::move(title)),
      _message(std::move(message)),
      _buttons(std::move(buttons)),
      _onAnswer(std::move(onAnswer)) {
    // `layOut` divides the panel width by the number of labels, so there must be at least one.
    if (_buttons.empty()) _buttons.push_back("OK");
    if (_buttons.size() > 2) _buttons.resize(2);
    // Listeners on the dialog itself die with it.
    addEventListener(CLICK, [this](Event& e) {
        // Button rectangles are in stage coordinates, as the pointer is. A tap outside them leaves
        // the loop without an answer, and the dialog stays open.
        auto* p = e.dataAs<NativePointer>();
        if (!p) return;
        for (size_t i = 0; i < _buttonRects.size(); ++i)
            if (_buttonRects[i].contains(p->stageX, p->stageY)) return answer(int(i));
    });
}

AlertDialog::~AlertDialog() {
    for (auto& t : _texts)
        if (t.texture) t.texture->dispose();
}

std::shared_ptr<AlertDialog> AlertDialog::show(const std::shared_ptr<NativeStage>& stage,
                                               const std::string& title, const std::string& message,
                                               std::vector<std::string> buttons, Callback onAnswer) {
    auto dialog = std::make_shared<AlertDialog>(title, message, std::move(buttons), std::move(onAnswer));
    auto& q = queue();
    if (q.open) {
        // Until its turn comes a waiting dialog has `_open` false, so calling `answer` on it does
        // nothing.
        q.waiting.emplace_back(dialog, stage);
    } else {
        dialog->open(stage);
    }
    return dialog;
}

std::shared_ptr<AlertDialog> AlertDialog::current() {
    return queue().open;
}

size_t AlertDialog::pendingCount() {
    return queue().waiting.size();
}

void AlertDialog::dismissAll() {
    auto& q = queue();
    if (q.open) {
        // Marked as answered because a caller may still hold the dialog: a later `answer` then
        // returns early and the callback stays silent.
        q.open->_answered = true;
        q.open->removeFromParent();
    }
    q.open.reset();
    q.waiting.clear();
}

void AlertDialog::open(const std::shared_ptr<NativeStage>& stage) {
    auto me = self<AlertDialog>();
    // Becomes current even when the stage is null or has gone; it is then neither laid out nor
    // added, but `answer` still works on it.
    queue().open = me;
    _open = true;
    _stage = stage;
    if (stage) {
        layOut(stage->stageWidth(), stage->stageHeight());
        stage->addChild(me);  // on top of everything there
    }
}

// Starts from nothing each time, since it runs again on a resize: the old textures are disposed
// before their entries go, and shapes and button rectangles are cleared so that none pile up.
void AlertDialog::layOut(double width, double height) {
    _laidOutW = width, _laidOutH = height;
    for (auto& t : _texts)
        if (t.texture) t.texture->dispose();
    _texts.clear();
    graphics().clear();
    _buttonRects.clear();

    // On a stage 768 wide the panel is 320 and its text 288; on one 300 wide they shrink to 268
    // and 236.
    double panelW = std::min(PANEL_WIDTH, width - 2 * PADDING);
    double inner = panelW - 2 * PADDING;
    TextFormat titleFormat{"_sans", 18, 0x000000, true};
    TextFormat messageFormat{"_sans", 14, 0x333333};
    TextFormat buttonFormat{"_sans", 15, 0x1A5FB4, true};
    double tw = 0, th = 0, mw = 0, mh = 0;
    auto titleTex = textTexture(_title, titleFormat, inner, tw, th);
    auto messageTex = textTexture(_message, messageFormat, inner, mw, mh);
    // The gap of 8 counts only between a title and a message that both have height. With heights
    // 22 and 34 the panel is 16 + 22 + 8 + 34 + 16 + 44 = 140.
    double panelH = PADDING + th + (th > 0 && mh > 0 ? 8 : 0) + mh + PADDING + BUTTON_HEIGHT;
    _panel = {std::round((width - panelW) / 2), std::round((height - panelH) / 2), panelW, panelH};

    graphics().fillRect(0, 0, width, height, BACKDROP_COLOR, BACKDROP_ALPHA);
    graphics().fillRect(_panel.x, _panel.y, _panel.width, _panel.height, 0xFFFFFF, 1);
    double y = _panel.y + PADDING;
    if (titleTex) _texts.push_back({titleTex, _panel.x + (panelW - tw) / 2, y});
    y += th + (th > 0 && mh > 0 ? 8 : 0);
    if (messageTex) _texts.push_back({messageTex, _panel.x + (panelW - mw) / 2, y});
    double by = _panel.bottom() - BUTTON_HEIGHT;
    graphics().fillRect(_panel.x, by, panelW, 1, 0xCCCCCC, 1);
    // Two buttons on a 320 panel get 160 each. Their rectangles start one unit below the separator
    // line, so they are 43 high.
    double bw = panelW / _buttons.size();
    for (size_t i = 0; i < _buttons.size(); ++i) {
        Rectangle r{_panel.x + i * bw, by + 1, bw, BUTTON_HEIGHT - 1};
        _buttonRects.push_back(r);
        if (i > 0) graphics().fillRect(r.x, r.y, 1, r.height, 0xCCCCCC, 1);
        double lw = 0, lh = 0;
        // The 8 leaves a margin of 4 on either side of the label. A label without a texture draws
        // nothing, but its rectangle still takes taps.
        if (auto t = textTexture(_buttons[i], buttonFormat, bw - 8, lw, lh))
            _texts.push_back({t, r.x + (bw - lw) / 2, r.y + (r.height - lh) / 2});
    }
}

Rectangle AlertDialog::buttonRect(int index) const {
    if (index < 0 || size_t(index) >= _buttonRects.size()) return {};
    return _buttonRects[size_t(index)];
}

void AlertDialog::answer(int index) {
    if (_answered || !_open) return;
    _answered = true;
    _open = false;
    // Keeps the dialog alive while its parent and the queue let go of it; the delivery below
    // captures it for the same reason.
    auto me = self<AlertDialog>();
    removeFromParent();
    auto& q = queue();
    if (q.open == me) q.open.reset();
    // The answer and the next question come on a later iteration, never inside a call of the caller.
    auto deliver = [me, index]() {
        if (me->_onAnswer) {
            // Moved out before the call, so the callback runs once and its captures are released
            // when it returns.
            auto cb = std::move(me->_onAnswer);
            me->_onAnswer = nullptr;
            cb(index);
        }
        auto& queued = queue();
        // The callback may have shown a dialog of its own, which opened at once because nothing
        // was open; the waiting ones then stay queued. `open` sets the current dialog, which ends
        // the loop after one.
        while (!queued.open && !queued.waiting.empty()) {
            auto [next, stage] = queued.waiting.front();
            queued.waiting.pop_front();
            next->open(stage.lock());
        }
    };
    // Without a loop there is no later iteration to post to, so the answer is delivered before
    // `answer` returns.
    if (Loop::hasCurrent()) {
        Loop::current().post(deliver);
    } else {
        deliver();
    }
}

void AlertDialog::renderSelf(NativeRenderContext& context, const Matrix& matrix, double alpha,
                             const ClipRegion& clip) {
    // Runs before the base class draws, so shapes and text both follow the new size. If the stage
    // has gone, the last layout stays.
    if (auto st = _stage.lock()) {
        if (st->stageWidth() != _laidOutW || st->stageHeight() != _laidOutH)
            layOut(st->stageWidth(), st->stageHeight());
    }
    NativeSprite::renderSelf(context, matrix, alpha, clip);
    for (auto& t : _texts) {
        double w = t.texture->width(), h = t.texture->height();
        // Corners go top left, top right, bottom left, bottom right, and `uv` must keep the same
        // order. `layOut` stores no piece without a texture, so none is tested here.
        std::array<Vertex, 4> v;
        Point p[4] = {matrix.transform(t.x, t.y), matrix.transform(t.x + w, t.y),
                      matrix.transform(t.x, t.y + h), matrix.transform(t.x + w, t.y + h)};
        float uv[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (int i = 0; i < 4; ++i) {
            v[i].x = float(p[i].x), v[i].y = float(p[i].y);
            v[i].u = uv[i][0], v[i].v = uv[i][1];
            v[i].a = uint8_t(std::lround(255 * std::clamp(alpha, 0.0, 1.0)));
        }
        context.drawQuad(v, t.texture->root(), clip);
    }
}

}  // namespace tarsel
