/*
 * Builds small display trees and checks them from structure to drawing. The first group covers
 * parent and child links, event bubbling, coordinates, hit testing and frame events. The second
 * flattens a stage into a list of draw commands and checks the contents of that list, which
 * objects are left out of it, and which changes cause it to be built again. Objects are held by
 * shared pointers and a parent owns its children, so several tests are about what stays alive and
 * what link is cleared when an owner goes away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// Records "name:type" for the events it listens to on each object.
struct Recorder {
    Strings seen;
    void listen(DisplayObject& o, const std::string& type) {
        // The listener keeps references to both the recorder and the object, so the recorder has
        // to outlive every event sent to the objects it listens to.
        o.addEventListener(type, [this, &o](Event& e) { seen.push_back(o.name() + ":" + e.type()); });
    }
};

std::shared_ptr<Sprite> named(const std::string& n) {
    auto s = std::make_shared<Sprite>();
    s->setName(n);
    return s;
}

TEST(DisplayTree, AddedAndRemovedEventsReachTheWholeSubtreeOnlyOnStage) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto outer = named("outer");
    auto inner = named("inner");
    // Joined before any listener exists, so this addition leaves no record.
    outer->addChild(inner);
    Recorder r;
    for (auto* o : {static_cast<DisplayObject*>(outer.get()), static_cast<DisplayObject*>(inner.get())}) {
        for (auto* t : {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE}) {
            r.listen(*o, t);
        }
    }
    auto loose = named("loose");
    loose->addChild(outer);  // off stage: "added" bubbles, nothing is on the stage
    // The event bubbles upwards from the added object, so the child below it hears nothing.
    EXPECT_EQ(r.seen, (Strings{"outer:added"}));
    r.seen.clear();
    stage->addChild(outer);  // leaves `loose` first
    EXPECT_EQ(loose->numChildren(), 0);
    // Leaving the old parent comes first, then the addition, then the stage event for the object
    // and its descendants. No removedFromStage appears, because the old parent was not on a stage.
    EXPECT_EQ(r.seen, (Strings{"outer:removed", "outer:added", "outer:addedToStage", "inner:addedToStage"}));
    EXPECT_EQ(inner->stage(), stage.get());
    r.seen.clear();
    stage->removeChild(outer);
    EXPECT_EQ(r.seen, (Strings{"outer:removed", "outer:removedFromStage", "inner:removedFromStage"}));
    EXPECT_EQ(outer->parent(), nullptr);
    EXPECT_EQ(inner->stage(), nullptr);
}

TEST(DisplayTree, ChildOrderOperations) {
    auto c = std::make_shared<Sprite>();
    auto a = named("a"), b = named("b"), d = named("d");
    c->addChild(a);
    c->addChild(b);
    // The order is now d, a, b. An index of -1 counts from the end and gives b, while 3 is past
    // the end and gives null.
    c->addChildAt(d, 0);
    EXPECT_EQ(c->getChildAt(0), d);
    EXPECT_EQ(c->getChildAt(-1), b);
    EXPECT_EQ(c->getChildAt(3), nullptr);
    // Moving d to the top gives a, b, d. Adding a again then gives b, d, a without a duplicate
    // entry.
    c->setChildIndex(d.get(), 99);  // clamped: to the top
    EXPECT_EQ(c->getChildIndex(d.get()), 2);
    c->addChild(a);  // re-adding moves it to the top
    EXPECT_EQ(c->getChildIndex(a.get()), 2);
    EXPECT_EQ(c->getChildByName("b"), b);
    EXPECT_EQ(c->removeChildAt(7), nullptr);
    // A container is never put inside itself.
    a->addChild(c);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(a->numChildren(), 0);
    c->removeChildren();
    EXPECT_EQ(c->numChildren(), 0);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST(DisplayTree, AChildThatOutlivesItsContainerHasNoParentAndCanBeAddedElsewhere) {
    auto child = named("a");
    auto grandchild = named("b");
    {
        // The container dies at the end of this block while the child is still held outside. Its
        // parent link must be cleared then, or it would point to freed memory; the link between
        // child and grandchild is untouched.
        auto gone = std::make_shared<Sprite>();
        gone->addChild(child);
        child->addChild(grandchild);
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(grandchild->parent(), child.get());
    auto other = std::make_shared<Sprite>();
    other->addChild(child);
    EXPECT_EQ(child->parent(), other.get());
    EXPECT_EQ(other->numChildren(), 1);
    child->removeFromParent();
    EXPECT_EQ(other->numChildren(), 0);
}

TEST(DisplayTree, BubblingStopsWhereAsked) {
    auto root = named("root"), mid = named("mid"), leaf = named("leaf");
    root->addChild(mid);
    mid->addChild(leaf);
    // The field stopAt names the listener that stops the event, and immediate selects which of the
    // two stop calls it makes.
    struct Case {
        const char* stopAt;
        bool immediate;
        Strings expected;
    };
    // The object mid has two listeners. A plain stop lets the second one, mid2, finish and keeps
    // the event from root; an immediate stop cuts off mid2 as well. The first row stops nowhere
    // and shows the full path.
    const Case cases[] = {
        {"", false, {"leaf", "mid", "mid2", "root"}},
        {"mid", false, {"leaf", "mid", "mid2"}},
        {"mid", true, {"leaf", "mid"}},
    };
    for (const auto& c : cases) {
        Strings seen;
        std::vector<Subscription> subs;
        EventDispatcher* targetSeen = nullptr;
        auto add = [&](DisplayObject& o, const std::string& label) {
            // The label is captured by value because it is a parameter of the helper and is gone
            // once the helper returns. The other captures refer to objects that last for the whole
            // pass.
            return o.addEventListener("ping", [&, label](Event& e) {
                seen.push_back(label);
                EXPECT_EQ(e.currentTarget(), &o);
                targetSeen = e.target();
                if (label == c.stopAt) c.immediate ? e.stopImmediatePropagation() : e.stopPropagation();
            });
        };
        auto s1 = add(*leaf, "leaf");
        auto s2 = add(*mid, "mid");
        auto s3 = add(*mid, "mid2");
        auto s4 = add(*root, "root");
        leaf->dispatchEventWith("ping", true);
        EXPECT_EQ(seen, c.expected) << c.stopAt << c.immediate;
        EXPECT_EQ(targetSeen, leaf.get());
        // The listeners refer to variables of this pass, so they have to be removed before the
        // next pass dispatches on the same tree.
        leaf->removeEventListener(s1), mid->removeEventListener(s2), mid->removeEventListener(s3);
        root->removeEventListener(s4);
    }
    // A non-bubbling event stays on its target.
    int rootCount = 0;
    root->addEventListener("quiet", [&](Event&) { ++rootCount; });
    leaf->dispatchEventWith("quiet");
    EXPECT_EQ(rootCount, 0);
}

TEST(DisplayTree, ListenerThatRemovesItsTargetDuringBubblingIsSafe) {
    auto root = named("root"), leaf = named("leaf");
    root->addChild(leaf);
    int rootSeen = 0;
    root->addEventListener("ping", [&](Event&) { ++rootSeen; });
    // A weak pointer shows whether the leaf has been freed without keeping it alive.
    std::weak_ptr<Sprite> weakLeaf = leaf;
    leaf->addEventListener("ping", [&](Event&) { root->removeChildren(); });
    auto* raw = leaf.get();
    leaf.reset();  // only the container holds it now
    // The listener removes the last owner of the leaf while the leaf is dispatching. The dispatch
    // itself must hold the leaf until it ends, and the leaf is gone right after.
    raw->dispatchEventWith("ping", true);
    EXPECT_TRUE(weakLeaf.expired());
    // The path is fixed when the event starts; the removed leaf lives to the end of its dispatch.
    EXPECT_EQ(rootSeen, 1);
}

TEST(DisplayTree, BoundsAndCoordinatesFollowTransforms) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto box = std::make_shared<Sprite>();
    box->setX(50);
    box->setY(20);
    box->setScale(2);
    auto q = std::make_shared<Quad>(10, 5);
    q->setX(3);
    box->addChild(q);
    stage->addChild(box);
    // With a null target the bounds are in stage coordinates: x is 50 + 2 * 3 = 56, y is 20, and
    // the 10 by 5 quad doubles to 20 by 10. Measured in the box's own space, the box's position
    // and scale drop out.
    Rectangle b = q->getBounds(nullptr);
    EXPECT_EQ(b, (Rectangle{56, 20, 20, 10}));
    EXPECT_EQ(box->getBounds(box.get()), (Rectangle{3, 0, 10, 5}));
    // The far corner maps to x = 50 + 2 * (3 + 10) = 76 and y = 20 + 2 * 5 = 30. The inverse call
    // must lead back to (10, 5).
    Point g = q->localToGlobal({10, 5});
    EXPECT_DOUBLE_EQ(g.x, 76);
    EXPECT_DOUBLE_EQ(g.y, 30);
    Point l = q->globalToLocal({76, 30});
    EXPECT_NEAR(l.x, 10, 1e-9);
    EXPECT_NEAR(l.y, 5, 1e-9);

    // Pivot and rotation: a quarter turn about the quad's centre.
    auto r = std::make_shared<Quad>(20, 10);
    r->setPivotX(10);
    r->setPivotY(5);
    r->setX(100);
    r->setY(100);
    // The pivot is the centre and lies at (100, 100). Turned by a quarter, the 20 by 10 quad is 10
    // wide and 20 high, so it starts at (95, 90). The comparisons allow a margin because the
    // cosine of this angle is not exactly zero in floating point.
    r->setRotation(M_PI / 2);
    stage->addChild(r);
    Rectangle rb = r->getBounds(nullptr);
    EXPECT_NEAR(rb.x, 95, 1e-9);
    EXPECT_NEAR(rb.y, 90, 1e-9);
    EXPECT_NEAR(rb.width, 10, 1e-9);
    EXPECT_NEAR(rb.height, 20, 1e-9);
}

TEST(DisplayTree, SettingWidthAndHeightScales) {
    auto q = std::make_shared<Quad>(40, 20);
    // Width and height are stored as scales of the unscaled size: 80 / 40 = 2 and 10 / 20 = 0.5.
    q->setWidth(80);
    q->setHeight(10);
    EXPECT_DOUBLE_EQ(q->scaleX(), 2);
    EXPECT_DOUBLE_EQ(q->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(q->width(), 80);
    q->setScaleX(0);  // from a zero scale it starts over at 1
    // At scale zero the current width is zero and gives no ratio to work with. Measured again at
    // scale 1 the width is 40, so 20 gives 0.5.
    q->setWidth(20);
    EXPECT_DOUBLE_EQ(q->scaleX(), 0.5);
    auto empty = std::make_shared<Sprite>();
    empty->setWidth(50);  // nothing to scale: unchanged
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

TEST(DisplayTree, AlphaIsClampedAndIgnoresNaN) {
    struct Case {
        double in, out;
    };
    // Each row gets a new quad, whose alpha is 1. NaN is ignored, so the last row still expects 1,
    // while values outside 0 to 1 move to the nearer end.
    const Case cases[] = {{0.5, 0.5}, {-1, 0}, {2, 1}, {std::nan(""), 1}};
    for (const auto& c : cases) {
        Quad q;
        q.setAlpha(c.in);
        EXPECT_DOUBLE_EQ(q.alpha(), c.out) << c.in;
    }
}

TEST(DisplayTree, HitTestSkipsInvisibleUntouchableAndClippedObjects) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto panel = std::make_shared<Sprite>();
    auto under = std::make_shared<Quad>(100, 100);
    auto over = std::make_shared<Quad>(50, 50);
    panel->addChild(under);
    panel->addChild(over);
    stage->addChild(panel);
    // Both quads cover this point, and the one added later lies on top and wins.
    EXPECT_EQ(stage->hitTest({10, 10}), over.get());
    EXPECT_EQ(stage->hitTest({60, 60}), under.get());
    over->setTouchable(false);
    EXPECT_EQ(stage->hitTest({10, 10}), under.get());
    over->setTouchable(true);
    over->setVisible(false);
    EXPECT_EQ(stage->hitTest({10, 10}), under.get());
    panel->setClipRect(Rectangle{0, 0, 30, 30});
    EXPECT_EQ(stage->hitTest({40, 40}), stage.get());  // clipped away: the stage takes it
    EXPECT_EQ(stage->hitTest({20, 20}), under.get());
    // An untouchable container takes its whole subtree out of the test, so the point falls through
    // to the stage although the quad inside is still touchable.
    panel->setTouchable(false);
    EXPECT_EQ(stage->hitTest({20, 20}), stage.get());
    EXPECT_EQ(stage->hitTest({120, 20}), nullptr);  // outside the stage
}

TEST(DisplayTree, EnterFrameReachesListenersAndResizeCarriesTheSize) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto s = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>();
    s->addChild(q);
    stage->addChild(s);
    int frames = 0;
    q->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    stage->nextFrame(0.016);
    stage->nextFrame(0.016);
    // A stopped stage sends no more frame events, so the third call adds nothing to the count of
    // two.
    stage->stop();
    stage->nextFrame(0.016);
    EXPECT_EQ(frames, 2);
    Point size;
    int resizes = 0;
    stage->addEventListener(Event::RESIZE, [&](Event& e) {
        ++resizes;
        size = *e.dataAs<Point>();
    });
    // The second call sets the size the stage already has, so a single resize event is sent,
    // carrying the new size as a Point.
    stage->setStageSize(300, 200);
    stage->setStageSize(300, 200);
    EXPECT_EQ(resizes, 1);
    EXPECT_DOUBLE_EQ(size.x, 300);
    EXPECT_DOUBLE_EQ(stage->stageHeight(), 200);
}

}  // namespace
}  // namespace tarsel

namespace tarsel {
namespace {

TEST(RenderListFlatten, CarriesAlphaBlendModeTextureCoordinatesAndSkipsHiddenObjects) {
    auto stage = std::make_shared<Stage>(100, 100, 0x123456);
    auto group = std::make_shared<Sprite>();
    group->setAlpha(0.5);
    group->setBlendMode(BlendMode::ADD);
    group->setX(10);
    auto q = std::make_shared<Quad>(4, 4, 0xFF8000);
    // Alpha multiplies down the tree and is rounded to a byte: 0.5 * 255 gives 128 for an ordinary
    // vertex, and 0.5 * 0.5 * 255 = 63.75 gives 64 for this one.
    q->setVertexAlpha(3, 0.5);
    auto hidden = std::make_shared<Quad>(4, 4);
    hidden->setVisible(false);
    auto clear = std::make_shared<Quad>(4, 4);
    clear->setAlpha(0);
    auto tex = Texture::fromColor(8, 8, 0xFFFFFF);
    // The region covers the right half of an 8 pixel wide texture, so its coordinates run from 0.5
    // to 1 in the root texture. Setting vertex 1 to half of the region gives 0.5 + 0.5 * 0.5 =
    // 0.75.
    auto img = std::make_shared<Image>(Texture::fromTexture(tex, {4, 0, 4, 8}));
    img->setTexCoords(1, 0.5, 0);
    img->setBlendMode(BlendMode::NONE);
    group->addChild(q);
    group->addChild(hidden);
    group->addChild(clear);
    group->addChild(img);
    stage->addChild(group);
    const RenderList& rl = stage->flatten();
    EXPECT_EQ(rl.clearColor, 0x123456u);
    // Four children were added, but the hidden one and the one with alpha 0 leave no command, so
    // the quad and the image remain in that order.
    ASSERT_EQ(rl.size(), 2u);
    const DrawCommand& c = rl.commands[0];
    EXPECT_EQ(c.texture, nullptr);
    // The quad has no blend mode set and takes the one of its group, while the image's own mode
    // overrides it.
    EXPECT_EQ(c.blendMode, BlendMode::ADD);
    EXPECT_EQ(c.vertices[0].a, 128);
    EXPECT_EQ(c.vertices[3].a, 64);
    EXPECT_EQ(c.vertices[0].r, 0xFF);
    EXPECT_EQ(c.vertices[0].g, 0x80);
    EXPECT_FLOAT_EQ(c.vertices[3].x, 14);
    const DrawCommand& i = rl.commands[1];
    EXPECT_EQ(i.blendMode, BlendMode::NONE);
    EXPECT_EQ(i.texture, tex->root());
    EXPECT_FLOAT_EQ(i.vertices[0].u, 0.5f);   // the region starts half way across
    EXPECT_FLOAT_EQ(i.vertices[1].u, 0.75f);  // half of the region's width
    EXPECT_FLOAT_EQ(i.vertices[3].u, 1.0f);
}

// Only what can show is drawn: objects wholly outside the stage or a clip, with everything inside them,
// are left out of the list, as are quads that blend nothing; an object that reaches in by a pixel is
// drawn, and so is one just outside whose drop shadow falls in.
TEST(RenderListFlatten, LeavesOutWhatLiesWhollyOutsideTheStageOrItsClip) {
    struct Case {
        const char* what;
        std::function<void(Stage&)> build;
        Strings drawn;  // by colour name, in order
    };
    auto quad = [](const char* name, double x, double y, double w = 10, double h = 10) {
        auto q = std::make_shared<Quad>(w, h, 0x112233);
        q->setName(name);
        q->setX(x);
        q->setY(y);
        return q;
    };
    std::vector<Case> cases{
        {"left, above, right, below the stage",
         [&](Stage& s) {
             // Touching an edge does not count as being inside: the left quad spans -10 to 0, and
             // the right one starts at 100 on a stage 100 wide.
             for (auto& q : {quad("left", -10, 50), quad("above", 50, -10.5), quad("right", 100, 50),
                             quad("below", 50, 100)})
                 s.addChild(q);
         },
         {}},
        {"a pixel in at each edge",
         [&](Stage& s) {
             // Each quad overlaps the stage by one pixel, for example -9 to 1 on the left.
             for (auto& q : {quad("l", -9, 50), quad("t", 50, -9), quad("r", 99, 50), quad("b", 50, 99)})
                 s.addChild(q);
         },
         {"l", "t", "r", "b"}},
        {"a container off the stage takes its children with it",
         [&](Stage& s) {
             auto group = std::make_shared<Sprite>();
             // The group's own position is far below the stage, yet one child lands at 500 - 460 =
             // 40. Skipping has to go by where the contents lie, not by the group's origin.
             group->setY(500);
             group->addChild(quad("inner", 0, 0));
             group->addChild(quad("back", 0, -460));  // 40 px down the stage: drawn
             s.addChild(group);
         },
         {"back"}},
        {"rotated and scaled into view",
         [&](Stage& s) {
             auto q = quad("turned", 105, 50, 20, 4);
             q->setRotation(3.141592653589793 / 2);  // now spans x 101..105: still outside
             s.addChild(q);
             // Unscaled it would span -100 to -90 and be left out, so this row shows that the
             // scale is applied before the decision.
             auto big = quad("scaled", -100, 0);
             big->setScaleX(11);  // -100..10
             s.addChild(big);
         },
         {"scaled"}},
        {"outside a clip, inside the stage",
         [&](Stage& s) {
             auto clipped = std::make_shared<Sprite>();
             // The quad named beside spans 60 to 70, which is on the stage but beyond this clip.
             clipped->setClipRect(Rectangle{0, 0, 50, 50});
             clipped->addChild(quad("inside", 40, 40));
             clipped->addChild(quad("beside", 60, 10));
             auto nested = std::make_shared<Sprite>();
             // Nested clips are intersected. The quad outerOnly spans 30 to 40 and lies in the
             // outer clip alone, while both spans 42 to 52 and crosses the shared strip.
             nested->setClipRect(Rectangle{45, 0, 100, 100});  // meets the outer clip at 45..50
             nested->addChild(quad("outerOnly", 30, 0));
             nested->addChild(quad("both", 42, 0));
             clipped->addChild(nested);
             s.addChild(clipped);
         },
         {"inside", "both"}},
        {"nothing to blend: faded to less than a level, or clear, unless copied",
         [&](Stage& s) {
             auto faded = quad("faded", 10, 10);
             // 0.001 * 255 is about 0.26 and rounds to level 0, so blending it would change
             // nothing.
             faded->setAlpha(0.001);
             auto clear = quad("clear", 20, 10);
             auto copied = quad("copied", 30, 10);
             for (int v = 0; v < 4; ++v)
                 clear->setVertexAlpha(v, 0), copied->setVertexAlpha(v, 0);
             // Without blending the quad overwrites what lies beneath it, so even fully clear
             // pixels have an effect and must be drawn.
             copied->setBlendMode(BlendMode::NONE);
             auto halfClear = quad("halfClear", 40, 10);
             // One clear corner is not enough to leave a quad out, because the colour still fades
             // in towards the other corners.
             halfClear->setVertexAlpha(0, 0);
             for (auto& q : {faded, clear, copied, halfClear})
                 s.addChild(q);
         },
         {"copied", "halfClear"}},
        {"a shadow reaching in from outside",
         [&](Stage& s) {
             // The quad spans -14 to -4 and is itself out of sight. Its shadow falls 8 px lower,
             // at -6 to 4 even before the blur widens it.
             auto caster = quad("caster", 50, -14);  // its shadow, 8 px down and blurred, shows
             caster->setFilter(std::make_shared<DropShadowFilter>(8, 3.141592653589793 / 2, 0, 1, 1, 1));
             s.addChild(caster);
             // The shadow of this one stays near -92 to -82, well above the stage, so neither the
             // quad nor its shadow may enter the list.
             auto far = quad("far", 50, -100);
             far->setFilter(std::make_shared<DropShadowFilter>(8, 3.141592653589793 / 2, 0, 1, 1, 1));
             s.addChild(far);
         },
         {"caster"}},
    };
    for (const auto& c : cases) {
        auto stage = std::make_shared<Stage>(100, 100);
        c.build(*stage);
        const RenderList& rl = stage->flatten();
        // The quads are told apart by their top-left corners.
        Strings drawn;
        // Walks the tree and collects the name of each quad whose first corner matches a command's
        // first vertex. It is a std::function because it calls itself. The names come out in tree
        // order, and the quads of a row need different corners to be told apart.
        std::function<void(DisplayObject&)> find = [&](DisplayObject& o) {
            if (auto* q = dynamic_cast<Quad*>(&o)) {
                // The corner is carried through every transform above the quad, so moved, turned
                // and scaled quads match as well.
                Point p = q->localToGlobal({q->vertexPosition(0).x, q->vertexPosition(0).y});
                for (const auto& cmd : rl.commands) {
                    if (std::fabs(cmd.vertices[0].x - p.x) < 1e-3 &&
                        std::fabs(cmd.vertices[0].y - p.y) < 1e-3)
                        drawn.push_back(q->name());
                }
            }
            if (auto* container = o.asContainer())
                for (const auto& child : container->children())
                    find(*child);
        };
        find(*stage);
        EXPECT_EQ(drawn, c.drawn) << c.what;
        // The names alone would miss a command that matches no quad, so the number of commands is
        // compared too.
        EXPECT_EQ(rl.size(), c.drawn.size()) << c.what;
        // The expected number of shadows depends on whether the row's description contains the
        // word shadow, so rewording a description can change what is checked.
        EXPECT_EQ(rl.shadows.size(), std::string(c.what).find("shadow") != std::string::npos ? 1u : 0u)
            << c.what;
    }
}

// The stage flattens again only after something that draws changed; every kind of change counts, but
// not a setter given the value it had, nor a change to what cannot show (hidden, faded out, off stage).
TEST(RenderListFlatten, FlattensAgainOnlyAfterAChangeThatCanShow) {
    // Acts as a probe: it counts how often it is asked to render and then renders as a plain quad.
    // No row changes it, so its count rises just when the whole stage is flattened again.
    struct Counted : Quad {
        Counted() : Quad(10, 10) {}
        int renders = 0;
        void renderSelf(RenderList& list, const RenderState& state) override {
            ++renders;
            Quad::renderSelf(list, state);
        }
    };
    auto stage = std::make_shared<Stage>(100, 100);
    auto counted = std::make_shared<Counted>();
    auto group = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(10, 10);
    auto texture = Texture::fromColor(4, 4, 0xFFFFFF);
    auto image = std::make_shared<Image>(texture);
    // Starts off the stage; later rows add it to the group, take it out, move it while detached
    // and then put it on the stage itself.
    auto loose = std::make_shared<Quad>(5, 5);
    group->addChild(quad);
    group->addChild(image);
    stage->addChild(group);
    stage->addChild(counted);
    stage->flatten();
    // The first flatten has nothing to reuse and must render once, which is the base for the
    // comparisons that follow.
    ASSERT_EQ(counted->renders, 1);
    stage->flatten();
    EXPECT_EQ(counted->renders, 1) << "nothing changed";
    struct Case {
        const char* what;
        std::function<void()> change;
        bool flattens;
    };
    // The filter is kept in a variable so that a later row can change its settings directly. That
    // change has to reach the stage through the image that uses the filter.
    auto shadow = std::make_shared<DropShadowFilter>();
    // The rows run in this order on one shared tree, and many rely on an earlier one. A clip given
    // again counts as unchanged because the row before set it, and moving the hidden quad is
    // ignored because it was hidden just before. Moving or removing a row can therefore change
    // what others should expect. The pixel and disposal rows act on the texture the image holds by
    // then, not on the first one.
    std::vector<Case> cases{
        {"x as it was", [&] { quad->setX(0); }, false},
        {"colour as it was", [&] { quad->setColor(0xFFFFFF); }, false},
        {"x", [&] { quad->setX(3); }, true},
        {"y", [&] { group->setY(4); }, true},
        {"pivot", [&] { quad->setPivotX(1); }, true},
        {"scale", [&] { image->setScale(2); }, true},
        {"rotation", [&] { image->setRotation(0.5); }, true},
        {"alpha", [&] { group->setAlpha(0.5); }, true},
        {"blend mode", [&] { quad->setBlendMode(BlendMode::ADD); }, true},
        {"a filter", [&] { image->setFilter(shadow); }, true},
        {"the filter's settings", [&] { shadow->setDistance(9); }, true},
        {"clip",
         [&] {
             group->setClipRect(Rectangle{0, 0, 50, 50});
         },
         true},
        {"clip as it was",
         [&] {
             group->setClipRect(Rectangle{0, 0, 50, 50});
         },
         false},
        {"child added", [&] { group->addChild(loose); }, true},
        {"child order", [&] { group->setChildIndex(loose.get(), 0); }, true},
        {"children swapped", [&] { group->swapChildren(quad.get(), image.get()); }, true},
        {"child removed", [&] { loose->removeFromParent(); }, true},
        {"quad colour", [&] { quad->setColor(0x123456); }, true},
        {"vertex colour", [&] { quad->setVertexColor(2, 0x654321); }, true},
        {"vertex alpha", [&] { quad->setVertexAlpha(1, 0.5); }, true},
        {"vertex position", [&] { quad->setVertexPosition(3, 12, 12); }, true},
        {"texture", [&] { image->setTexture(Texture::fromColor(4, 4, 0x00FF00)); }, true},
        {"texture coordinates", [&] { image->setTexCoords(0, 0.25, 0); }, true},
        {"smoothing", [&] { image->setSmoothing(false); }, true},
        {"scale-nine grid",
         [&] {
             image->setScale9Grid(Rectangle{1, 1, 2, 2});
         },
         true},
        {"pixels", [&] { image->texture()->root()->uploadPixels(4, 4, std::vector<uint8_t>(64, 9)); }, true},
        {"texture disposed", [&] { image->texture()->dispose(); }, true},
        {"visibility", [&] { quad->setVisible(false); }, true},
        {"hidden: moved", [&] { quad->setX(30); }, false},
        {"shown again", [&] { quad->setVisible(true); }, true},
        {"faded out", [&] { group->setAlpha(0); }, true},
        {"under a faded parent: turned", [&] { image->setRotation(1); }, false},
        {"faded in", [&] { group->setAlpha(1); }, true},
        {"off the stage: moved", [&] { loose->setX(40); }, false},
        {"put on the stage", [&] { stage->addChild(loose); }, true},
        {"stage colour", [&] { stage->setColor(0x333333); }, true},
        {"stage size", [&] { stage->setStageSize(200, 100); }, true},
    };
    for (const auto& c : cases) {
        // The count is compared with its value just before the change, so each row is judged by
        // itself.
        int before = counted->renders;
        c.change();
        // Flattening follows every row, also where no new rendering is expected, so that a pending
        // change is used up and not charged to the next row.
        stage->flatten();
        EXPECT_EQ(counted->renders - before, c.flattens ? 1 : 0) << c.what;
    }
}

}  // namespace
}  // namespace tarsel
