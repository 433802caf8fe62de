// What a back end drew last, so that it can tell whether a new frame would look any different and keep
// the last one on screen when not. Textures count by id and version, not by address: pixels change in
// place, and a freed texture's address can come back for another.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display/RenderList.h"

namespace tarsel {

class DrawnFrame {
  public:
    // True when `list` with `overlay` on top differs from what was kept (or nothing was); keeps them then.
    bool changed(const RenderList& list, const RenderList* overlay);
    // The next frame counts as changed whatever it shows (the window was uncovered, textures were lost).
    void forget() { _kept = false; }

  private:
    struct Shadow {
        uint64_t filter = 0, version = 0;
        size_t first = 0, count = 0;
        Rectangle bounds;
        bool hasClip = false;
        Rectangle clip;
    };
    struct Kept {
        std::vector<DrawCommand> commands;
        std::vector<std::array<uint64_t, 2>> textures;  // id and version per command
        std::vector<ColorMatrix> colorMatrices;
        std::vector<Shadow> shadows;
        uint32_t clearColor = 0;
    };

    static bool same(const Kept& kept, const RenderList& list);
    static void keep(Kept& kept, const RenderList& list);

    Kept _main;
    Kept _overlay;
    bool _kept = false;
};

}  // namespace tarsel
