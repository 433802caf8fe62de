// Process-wide screen state: the native and GPU stages, the scale factors that turn design pixels into
// stage pixels, the container size with its orientation swap, the preview mode, the main screen's id and
// the registry of native text masks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/utils/platform/INativeMask.h"
#include "platform/display/Geometry.h"

namespace tarsel {

class NativeStage;
class Stage;

class StageReference {
  public:
    StageReference() = delete;

    static constexpr int32_t ORIENTATION_FORMAT_DEFAULT = 0;
    static constexpr int32_t ORIENTATION_FORMAT_LANDSCAPE = 1;
    static constexpr int32_t ORIENTATION_FORMAT_PORTRAIT = 2;
    static constexpr int32_t SIZE_FORMAT_LANDSCAPE_TABLET_WIDTH = 1024;
    static constexpr int32_t SIZE_FORMAT_LANDSCAPE_TABLET_HEIGHT = 768;
    static constexpr int32_t PREVIEW_MODE_NONE = -1;
    static constexpr int32_t PREVIEW_MODE_TABLET = 0;
    static constexpr int32_t PREVIEW_MODE_PHONE = 1;

    // ---- Stages (held weakly: the shell owns them)
    static void setStage(const std::shared_ptr<NativeStage>& stage);
    static std::shared_ptr<NativeStage> getStage();
    // Stores the stage and computes the scale factors and, on a device, the container size.
    static void setGpuStage(const std::shared_ptr<Stage>& stage);
    static std::shared_ptr<Stage> getGpuStage();

    // ---- Scale factors
    static double appScale;
    static std::optional<Rectangle> appSize;
    static double appLeftOffset;
    static double appScaleV() { return _appScaleV; }
    static void setAppScaleV(double value) { _appScaleV = value; }
    static double appScaleMobile() { return _appScaleMobile; }
    static void setAppScaleMobile(double value) { _appScaleMobile = value; }
    // Rescales against another design size; leaves the factors alone for a size <= 0.
    static void calcScale(int32_t w, int32_t h);

    // ---- Container and orientation
    static int32_t orientation() { return _orientation; }
    // Does not re-apply the swap; updateOrientation() or the next container write does.
    static void setOrientation(int32_t value) { _orientation = value; }
    static void updateOrientation();
    static int32_t containerWidth() { return _containerWidth; }
    static void setContainerWidth(int32_t value);
    static int32_t containerHeight() { return _containerHeight; }
    static void setContainerHeight(int32_t value);
    static bool isLandscapeMode() { return _orientation == ORIENTATION_FORMAT_LANDSCAPE; }
    static bool isPortraitMode() { return _orientation == ORIENTATION_FORMAT_PORTRAIT; }

    // ---- Modes
    static bool isCreator;
    static std::optional<Rectangle> previewBoundsTablet;
    static std::optional<Rectangle> previewBoundsPhone;
    static bool isPreviewBoundsTabletSet() { return previewBoundsTablet.has_value(); }
    static bool isPreviewBoundsPhoneSet() { return previewBoundsPhone.has_value(); }
    static int32_t previewMode;
    static bool isPreviewMode() { return previewMode >= 0; }
    static bool isPreviewModePhone() { return previewMode == PREVIEW_MODE_PHONE; }
    static std::function<void()> onClearNativeStageCallback;
    static void clearNativeStage();
    static std::string screenMainName;

    // ---- Native text masks. Held weakly: a mask whose owner let it go leaves the registry, so the
    // registry never hands out a dead mask.
    static void addMask(const std::shared_ptr<INativeMask>& mask);
    // The live masks, in order of registration.
    static std::vector<std::shared_ptr<INativeMask>> masks();
    static int32_t numMasks();
    // nullptr outside 0..numMasks-1.
    static std::shared_ptr<INativeMask> getMask(int32_t index);

    // Back to the values at program start (tests pose as several devices in one run).
    static void reset();

  private:
    static void pruneMasks();

    static double _appScaleV;
    static double _appScaleMobile;
    static int32_t _origWidth;
    static int32_t _origHeight;
    static int32_t _orientation;
    static int32_t _containerWidth;
    static int32_t _containerHeight;
    static std::weak_ptr<NativeStage> _stage;
    static std::weak_ptr<Stage> _gpuStage;
    static std::vector<std::weak_ptr<INativeMask>> _masks;
};

}  // namespace tarsel
