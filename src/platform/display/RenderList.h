// What the stage hands a renderer each frame: plain draw commands that tests can read without a GPU.
// Every command is one quad in stage coordinates (vertices 0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right; triangles 0-1-2 and 1-3-2) with straight-alpha colours.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display/Geometry.h"

namespace tarsel {

class TextureRoot;
class DropShadowFilter;

enum class BlendMode {
    AUTO,  // take the parent's
    NORMAL,
    NONE,  // copy, alpha ignored
    ADD,
    MULTIPLY,
};

struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;  // in the root texture's coordinates
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct DrawCommand {
    std::array<Vertex, 4> vertices;
    const TextureRoot* texture = nullptr;  // nullptr: a solid quad
    bool hasClip = false;
    Rectangle clip;  // stage coordinates
    BlendMode blendMode = BlendMode::NORMAL;
    bool smoothing = true;
    int colorMatrix = -1;  // index into RenderList::colorMatrices, or -1
};

// A drop shadow under commands [first, first + count): drawn just before `first`.
struct ShadowPass {
    const DropShadowFilter* filter = nullptr;
    size_t first = 0;
    size_t count = 0;
    Rectangle bounds;  // stage coordinates of what casts the shadow
    bool hasClip = false;
    Rectangle clip;
    uint64_t hash = 0;  // changes when the caster's commands change
};

using ColorMatrix = std::array<float, 20>;

// Counts every change that can alter what a stage draws (a setter given a new value on a shown object,
// a child added or removed, pixels uploaded, a filter changed): the stage flattens again only when it
// moved.
class DisplayChanges {
  public:
    DisplayChanges() = delete;
    static uint64_t count() { return counter(); }
    static void note() { ++counter(); }

  private:
    static uint64_t& counter() {
        static uint64_t n = 0;
        return n;
    }
};  // rows R, G, B, A of 5: four weights and an offset (0..255)

class RenderList {
  public:
    std::vector<DrawCommand> commands;
    std::vector<ColorMatrix> colorMatrices;
    std::vector<ShadowPass> shadows;
    uint32_t clearColor = 0x000000;

    void clear() {
        commands.clear();
        colorMatrices.clear();
        shadows.clear();
    }
    size_t size() const { return commands.size(); }
};

}  // namespace tarsel
