// A web view placed over a viewport of the native stage. It records every call (the headless back end's
// view of it) and reports "complete" on the next loop iteration after each load. On the desktop it draws
// its viewport as a dark panel with the address and hands the address to its stage's page opener (the
// external browser, which takes http and https only).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Texture.h"
#include "platform/native/NativeDisplayObject.h"

namespace tarsel {

class NativeStage;

class WebView : public NativeDisplayObject {
  public:
    // Dispatched when the view's address changes, just before that load's Event::COMPLETE; data: the
    // address. Event::COMPLETE after a load; data: the address.
    static constexpr const char* LOCATION_CHANGE = "locationChange";
    WebView();
    ~WebView() override;

    // Shows the view on `stage` (nullptr takes it off).
    void setStage(const std::shared_ptr<NativeStage>& stage);
    void loadURL(const std::string& url);
    const std::string& location() const { return _location; }
    const Rectangle& viewPort() const { return _viewPort; }
    void setViewPort(const Rectangle& rect);
    // Takes the view off the stage and stops any pending report.
    void dispose();
    bool isDisposed() const { return _disposed; }

    // Every call, in order: "stage", "load <url>", "viewPort x,y,w,h", "dispose".
    const std::vector<std::string>& calls() const { return _calls; }

  protected:
    void renderSelf(NativeRenderContext& context, const Matrix& matrix, double alpha,
                    const ClipRegion& clip) override;
    bool hitSelf(const Point& local) override;

  private:
    std::string _location;
    Rectangle _viewPort;
    std::vector<std::string> _calls;
    bool _disposed = false;
    std::shared_ptr<Texture> _label;
    std::string _labelText;
};

}  // namespace tarsel
