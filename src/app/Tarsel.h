// The entry object: the first thing on the native stage. It sets the stage up, marks the desktop as the
// simulator (before anything asks Platform), registers the embedded fonts and adds the native shell, whose
// set-up runs at once inside launch().
#pragma once

#include <memory>

#include "app/TarselMainNativeMobile.h"
#include "platform/native/NativeSprite.h"

namespace tarsel {

class NativeStage;

class Tarsel : public NativeSprite {
  public:
    // Puts the entry object on `stage` and runs the start-up steps. `rootFactory` is for tests that want a
    // root of their own; empty makes the app's root.
    static std::shared_ptr<Tarsel> launch(const std::shared_ptr<NativeStage>& stage,
                                          GpuDisplayList::RootFactory rootFactory = {});

    const std::shared_ptr<TarselMainNativeMobile>& appMain() const { return _appMain; }

  private:
    void setup(NativeStage& stage, GpuDisplayList::RootFactory rootFactory);

    std::shared_ptr<TarselMainNativeMobile> _appMain;
};

}  // namespace tarsel
