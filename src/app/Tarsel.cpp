#include "app/Tarsel.h"

#include "app/FontEmbeddedManager.h"
#include "base/utils/platform/Platform.h"
#include "platform/io/Digest.h"
#include "platform/native/NativeStage.h"

namespace tarsel {

std::shared_ptr<Tarsel> Tarsel::launch(const std::shared_ptr<NativeStage>& stage,
                                       GpuDisplayList::RootFactory rootFactory) {
    auto entry = std::make_shared<Tarsel>();
    if (!stage) return entry;
    stage->addChild(entry);
    entry->setup(*stage, std::move(rootFactory));
    return entry;
}

void Tarsel::setup(NativeStage& stage, GpuDisplayList::RootFactory rootFactory) {
    stage.setAlign(StageAlign::TOP_LEFT);
    stage.setScaleMode(StageScaleMode::NO_SCALE);
    stage.setQuality(StageQuality::LOW);
    stage.setColor(0xFFFFFF);
    stage.setFrameRate(60);
    // Neither iOS nor Android: the desktop simulator, a tablet at scale 1 from here on.
    if (!Platform::isMobile()) Platform::isUsingSimulator = true;
    FontEmbeddedManager::getInstance().registerFonts();
    // The first run's user record takes a digest; its set-up overlaps the start-up pictures' decoding.
    Digest::prepare();
    _appMain = std::make_shared<TarselMainNativeMobile>(TarselMainNativeMobile::SetupCallback{},
                                                        std::move(rootFactory));
    addChild(_appMain);
}

}  // namespace tarsel
