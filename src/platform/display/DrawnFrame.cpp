/*
 * Tells whether a frame differs from the stored one by comparing its render lists with copies
 * taken when a difference was last found. The comparison and the copying walk the same members, so
 * a new member that affects the picture has to be handled in both. Textures and filters are stored
 * as ids and versions read at copying time, because the objects behind the pointers can change or
 * go away later.
 */
#include "platform/display/DrawnFrame.h"

#include <cstring>

#include "platform/display/FragmentFilter.h"
#include "platform/display/Texture.h"

namespace tarsel {

namespace {

std::array<uint64_t, 2> textureKey(const TextureRoot* t) {
    if (!t) return {0, 0};
    return {t->id(), t->version()};
}

// The clip rectangle counts only while it is switched on. The texture is left out here, and same()
// compares it through its key. Vertices are compared as raw bytes, so 0.0 and -0.0 count as
// different, which costs only a redraw.
bool sameCommand(const DrawCommand& a, const DrawCommand& b) {
    return std::memcmp(a.vertices.data(), b.vertices.data(), sizeof a.vertices) == 0 &&
           a.hasClip == b.hasClip && (!a.hasClip || a.clip == b.clip) && a.blendMode == b.blendMode &&
           a.smoothing == b.smoothing && a.colorMatrix == b.colorMatrix;
}

}  // namespace

bool DrawnFrame::changed(const RenderList& list, const RenderList* overlay) {
    // Standing in for a missing overlay, the empty list lets both cases take one path.
    static const RenderList none;
    const RenderList& top = overlay ? *overlay : none;
    // _kept comes first because after forget() the stored copies may still match the new frame,
    // which must be reported as changed all the same.
    if (_kept && same(_main, list) && same(_overlay, top)) return false;
    keep(_main, list);
    keep(_overlay, top);
    _kept = true;
    return true;
}

bool DrawnFrame::same(const Kept& kept, const RenderList& list) {
    // Equal counts are established first, since the loops below index both sides by the new list's
    // sizes.
    if (kept.clearColor != list.clearColor || kept.commands.size() != list.commands.size() ||
        kept.shadows.size() != list.shadows.size() || kept.colorMatrices != list.colorMatrices) {
        return false;
    }
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (!sameCommand(kept.commands[i], c) || kept.textures[i] != textureKey(c.texture)) return false;
    }
    for (size_t i = 0; i < list.shadows.size(); ++i) {
        const ShadowPass& p = list.shadows[i];
        const Shadow& k = kept.shadows[i];
        // Real filter ids start at 1, so 0 can only mean that the pass has no filter.
        uint64_t filter = p.filter ? p.filter->id() : 0, version = p.filter ? p.filter->version() : 0;
        if (k.filter != filter || k.version != version || k.first != p.first || k.count != p.count ||
            !(k.bounds == p.bounds) || k.hasClip != p.hasClip || (p.hasClip && !(k.clip == p.clip))) {
            return false;
        }
    }
    return true;
}

void DrawnFrame::keep(Kept& kept, const RenderList& list) {
    kept.clearColor = list.clearColor;
    kept.commands = list.commands;
    // Refilled in command order: textures[i] must belong to commands[i], as same() relies on it.
    kept.textures.clear();
    for (const DrawCommand& c : list.commands)
        kept.textures.push_back(textureKey(c.texture));
    kept.colorMatrices = list.colorMatrices;
    kept.shadows.clear();
    for (const ShadowPass& p : list.shadows) {
        kept.shadows.push_back({p.filter ? p.filter->id() : 0, p.filter ? p.filter->version() : 0, p.first,
                                p.count, p.bounds, p.hasClip, p.clip});
    }
}

}  // namespace tarsel
