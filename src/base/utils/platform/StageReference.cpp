/*
 * Keeps the screen state in static fields and derives the scale factors from the size of the GPU
 * stage when that is set. The container setters remember their values as originals, and
 * updateOrientation works out the container size from these. calcScale divides that container size
 * by a design size, so the container has to be written first. Stages and masks are weak
 * references, which the getters lock, so a caller has to expect null from a stage getter.
 */
#include "base/utils/platform/StageReference.h"

#include <algorithm>

#include "base/utils/ValueConvert.h"
#include "base/utils/platform/Platform.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { StageReference::reset(); });

}  // namespace

double StageReference::appScale = 1;
std::optional<Rectangle> StageReference::appSize;
double StageReference::appLeftOffset = 0;
bool StageReference::isCreator = false;
std::optional<Rectangle> StageReference::previewBoundsTablet;
std::optional<Rectangle> StageReference::previewBoundsPhone;
int32_t StageReference::previewMode = StageReference::PREVIEW_MODE_NONE;
std::function<void()> StageReference::onClearNativeStageCallback;
std::string StageReference::screenMainName;

double StageReference::_appScaleV = 1;
double StageReference::_appScaleMobile = 1;
int32_t StageReference::_origWidth = 0;
int32_t StageReference::_origHeight = 0;
int32_t StageReference::_orientation = StageReference::ORIENTATION_FORMAT_LANDSCAPE;
int32_t StageReference::_containerWidth = 0;
int32_t StageReference::_containerHeight = 0;
std::weak_ptr<NativeStage> StageReference::_stage;
std::weak_ptr<Stage> StageReference::_gpuStage;
std::vector<std::weak_ptr<INativeMask>> StageReference::_masks;

void StageReference::setStage(const std::shared_ptr<NativeStage>& stage) {
    _stage = stage;
}

std::shared_ptr<NativeStage> StageReference::getStage() {
    return _stage.lock();
}

void StageReference::setGpuStage(const std::shared_ptr<Stage>& stage) {
    _gpuStage = stage;
    // A null stage only clears the reference; the scale factors and the container size stay.
    if (!stage) return;
    double w = stage->stageWidth();
    double h = stage->stageHeight();
    // isWeb() is false once the simulator flag is set, because isMobile() counts the simulator, so
    // the flag is tested as well.
    if (Platform::isWeb() || Platform::isUsingSimulator) {
        // The start-up wrote the container size already.
        appScale = 1;
        _appScaleV = 1;
    } else if (w > h) {
        // A 2048x1536 stage gives 2 for both factors; 1280x768 gives 1.25 across and 1 down.
        appScale = w / SIZE_FORMAT_LANDSCAPE_TABLET_WIDTH;
        _appScaleV = h / SIZE_FORMAT_LANDSCAPE_TABLET_HEIGHT;
        setContainerWidth(numberToInt(w));
        setContainerHeight(numberToInt(h));
    } else {
        // Portrait (a square too): both factors from the width, so pages keep their proportions.
        appScale = w / SIZE_FORMAT_LANDSCAPE_TABLET_HEIGHT;
        // For example a 1536x2048 stage gives 1536 / 768 = 2 for both factors, whatever its
        // height.
        _appScaleV = w / SIZE_FORMAT_LANDSCAPE_TABLET_HEIGHT;
        setContainerWidth(numberToInt(w));
        setContainerHeight(numberToInt(h));
    }
    // Only the simulator flag and the screen-size test count here: the device family is not known yet.
    _appScaleMobile = Platform::isTablet() ? appScale : appScale * 1.5;
}

std::shared_ptr<Stage> StageReference::getGpuStage() {
    return _gpuStage.lock();
}

void StageReference::calcScale(int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return;
    // The cast avoids whole-number division, which would turn 1024 / 768 into 1. A 2048x1536
    // container with a 1024x768 design gives 2 and 2. _appScaleMobile is not recalculated here.
    appScale = double(_containerWidth) / w;
    _appScaleV = double(_containerHeight) / h;
    trace("appScale: " + numberToString(appScale) + ", V: " + numberToString(_appScaleV));
}

// Works from the originals and not from the current sizes, so repeated calls do not swap back and
// forth. Originals of 1024 and 768 give 1024x768 in landscape and 768x1024 in portrait; another
// orientation value leaves the container alone.
void StageReference::updateOrientation() {
    if (_orientation == ORIENTATION_FORMAT_LANDSCAPE) {
        _containerWidth = _origWidth;
        _containerHeight = _origHeight;
    } else if (_orientation == ORIENTATION_FORMAT_PORTRAIT) {
        _containerWidth = _origHeight;
        _containerHeight = _origWidth;
    }
}

// The value is the width before the swap: in portrait updateOrientation puts it into
// _containerHeight, and _containerWidth takes the original height.
void StageReference::setContainerWidth(int32_t value) {
    _containerWidth = value;
    _origWidth = value;
    updateOrientation();
}

void StageReference::setContainerHeight(int32_t value) {
    _containerHeight = value;
    _origHeight = value;
    updateOrientation();
}

void StageReference::clearNativeStage() {
    // Calling an empty std::function throws, so it is tested first.
    if (onClearNativeStageCallback) onClearNativeStageCallback();
}

void StageReference::pruneMasks() {
    // remove_if keeps the live entries in their order, so registration order survives while later
    // indexes move down.
    _masks.erase(std::remove_if(_masks.begin(), _masks.end(), [](const auto& m) { return m.expired(); }),
                 _masks.end());
}

void StageReference::addMask(const std::shared_ptr<INativeMask>& mask) {
    if (!mask) return;
    // Pruning at each registration keeps expired entries from piling up. A mask added twice is
    // listed twice.
    pruneMasks();
    _masks.push_back(mask);
}

std::vector<std::shared_ptr<INativeMask>> StageReference::masks() {
    // The result holds strong references, so its masks stay alive while the caller walks through
    // them, even if their owners let go meanwhile.
    std::vector<std::shared_ptr<INativeMask>> out;
    for (const auto& weak : _masks) {
        if (auto m = weak.lock()) out.push_back(std::move(m));
    }
    return out;
}

int32_t StageReference::numMasks() {
    pruneMasks();
    return int32_t(_masks.size());
}

std::shared_ptr<INativeMask> StageReference::getMask(int32_t index) {
    // Pruned first, so the index counts live masks; the same index can name another mask once an
    // earlier one has expired.
    pruneMasks();
    if (index < 0 || size_t(index) >= _masks.size()) return nullptr;
    return _masks[size_t(index)].lock();
}

void StageReference::reset() {
    appScale = 1;
    appSize.reset();
    appLeftOffset = 0;
    isCreator = false;
    previewBoundsTablet.reset();
    previewBoundsPhone.reset();
    previewMode = PREVIEW_MODE_NONE;
    onClearNativeStageCallback = nullptr;
    screenMainName.clear();
    _appScaleV = 1;
    _appScaleMobile = 1;
    _origWidth = _origHeight = 0;
    _orientation = ORIENTATION_FORMAT_LANDSCAPE;
    _containerWidth = _containerHeight = 0;
    _stage.reset();
    _gpuStage.reset();
    _masks.clear();
}

}  // namespace tarsel
