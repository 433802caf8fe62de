// The tablet scene for the pop-up, a panel that records what the pop-up tells it, and a native mask double
// that records its calls.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/utils/ValueConvert.h"
#include "base/utils/platform/INativeMask.h"
#include "layout/popup/IComponentPopUpPanel.h"
#include "platform/core/ProcessState.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "support/TabletScene.h"

namespace tarsel::test {

using Strings = std::vector<std::string>;

// Four decimals are enough to tell the places apart and hide the rounding of sums.
inline std::string num(double v) {
    return numberToString(std::round(v * 10000) / 10000);
}
inline std::string rectText(const Rectangle& r) {
    return num(r.x) + "," + num(r.y) + "," + num(r.width) + "," + num(r.height);
}

// A panel of a fixed size that notes each notification ("open", "closing", "closed").
class RecordingPanel : public Sprite, public IComponentPopUpPanel {
  public:
    RecordingPanel(double w, double h, uint32_t border = 0x123456) : _border(border) {
        addChild(std::make_shared<Quad>(w, h));
    }
    void onOpenCompleted() override { calls.push_back("open"); }
    void onCloseCompleted() override { calls.push_back("closed"); }
    void onClose() override { calls.push_back("closing"); }
    uint32_t borderColor() const override { return _border; }
    void setCloseCallback(std::function<void()> callback) override { closeCallback = std::move(callback); }

    Strings calls;
    std::function<void()> closeCallback;

  private:
    uint32_t _border;
};

// Records every call in order, as NavigationMask would receive them.
class RecordingMask : public INativeMask {
  public:
    void updateTopBarMaskPosition(double x, double y) override {
        calls.push_back("top " + num(x) + "," + num(y));
    }
    void updateMaskPosition(double x, double y) override { calls.push_back("pos " + num(x) + "," + num(y)); }
    int32_t addVisibleRectangle(const Rectangle& rect) override {
        calls.push_back("add " + rectText(rect));
        return int32_t(++holes) - 1;
    }
    void removeVisibleRectangles() override {
        calls.push_back("remove all");
        holes = 0;
    }
    void removeVisibleRectangle(int32_t id) override { calls.push_back("remove " + std::to_string(id)); }

    // The calls that open or remove holes, without the position updates.
    Strings holeCalls() const {
        Strings out;
        for (const auto& c : calls)
            if (c.rfind("pos ", 0) != 0) out.push_back(c);
        return out;
    }
    std::string lastPosition() const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->rfind("pos ", 0) == 0) return *it;
        return "";
    }

    Strings calls;
    size_t holes = 0;
};

class PopUpScene : public TabletScene {
  protected:
    ~PopUpScene() override {
        backend.stage()->removeChildren();
        ProcessState::resetAll();
    }

    // Frames of virtual time; the effects run on them.
    void run(double ms) { vl.advance(ms); }
};

}  // namespace tarsel::test
