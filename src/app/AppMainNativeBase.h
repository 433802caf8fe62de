// The native shell's base: a native container that, once on the native stage, records the stage, sets it
// up and hands over to the subclass (setupMainApp). It owns the GPU display list and keeps it at the
// native stage's size. As a bridge it does nothing; the mobile shell fills in the video operations.
#pragma once

#include <memory>

#include "app/IApplicationNative.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/GpuDisplayList.h"
#include "platform/native/NativeSprite.h"

namespace tarsel {

class AppMainNativeBase : public NativeSprite, public IApplicationNative {
  public:
    AppMainNativeBase();
    ~AppMainNativeBase() override;

    const std::shared_ptr<GpuDisplayList>& gpu() const { return mGpu; }

    // ---- The bridge: nothing here
    void showHTML(const std::string&, const Rectangle&, LoadCallback = {}) override {}
    void closeHTML() override {}
    void callHTMLFunction(const std::string&, std::function<void(const std::any&)>,
                          const std::vector<std::any>& = {}) override {}
    void showVideo(const std::string&, const Rectangle&, LoadCallback = {}) override {}
    void closeVideo() override {}
    void changeVideoViewport(const Rectangle&) override {}
    void showRichTextEditor(double, double, double, double,
                            std::function<void(const std::string&)>) override {}
    void changeStageColor(uint32_t) override {}
    void addCalendarEvent(const CalendarEventArgs&) override {}

    // ---- Resize handlers (public so the order rules can be tested)
    // The native stage changed size: the GPU stage and the viewport follow it.
    void stageResized();
    // The GPU stage changed size: the viewport and both stages take it.
    void onGpuStageResized(double w, double h);

  protected:
    virtual void setupNative() {}
    // The last step of the stage set-up; ends with setupMainApp().
    virtual void start();
    virtual void setupMainApp() {}
    virtual void onCreatedHandler(Event&) {}
    std::shared_ptr<NativeStage> nativeStage() const;
    // Listens for the GPU stage's resize; called by the subclass once mGpu exists.
    void listenForResizes();

    std::shared_ptr<GpuDisplayList> mGpu;

  private:
    void onAddedToStage();
    void onRemovedFromStage();

    Subscription _addedSub;
    Subscription _removedSub;
    Subscription _nativeResizeSub;
    Subscription _gpuResizeSub;
    std::weak_ptr<NativeStage> _nativeStage;
    std::weak_ptr<Stage> _gpuStage;
};

}  // namespace tarsel
