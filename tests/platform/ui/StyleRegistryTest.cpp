/*
 * Checks which styling function a control receives, when it runs and whose settings win. Controls
 * are never handed a theme: creating one makes it current, and a control picks up its style from
 * there when it is initialised. A recording theme logs each styling call by name, so the tests
 * compare the log with the expected calls. A theme must therefore exist, and style names must be
 * added, before initializeNow or the first validate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

namespace tarsel {
namespace {

// A theme that records which function styled which control.
struct RecordingTheme {
    // Being constructed is enough to make this theme current, and its destruction ends that, so
    // each test's theme lasts as long as its local variable.
    Theme theme;
    // Holds one entry for each styling call, in call order, so a missing, repeated or wrong call
    // shows up in a plain comparison.
    std::vector<std::string> calls;

    RecordingTheme() {
        auto& s = theme.styles();
        // The functions capture this and write to calls, so a RecordingTheme must not be copied or
        // moved after construction.
        s.setDefault<Button>(Button::STYLE_KIND, [this](Button& b) {
            calls.push_back("button-default");
            b.setPadding(6);
            b.setMinTouchWidth(44);
        });
        s.setForName<Button>(Button::STYLE_KIND, "back", [this](Button&) { calls.push_back("button-back"); });
        s.setForName<Button>(Button::STYLE_KIND, "other",
                             [this](Button&) { calls.push_back("button-other"); });
        // Label has no default, only a name.
        s.setForName<Label>(Label::STYLE_KIND, "dark", [this](Label&) { calls.push_back("label-dark"); });
    }
};

TEST(StyleRegistry, StyleNamesPickTheFunctionByTheRegistryRule) {
    struct Case {
        const char* what;
        // A maker rather than a finished control, so that the control is created after the case's
        // own theme.
        std::function<std::shared_ptr<Control>()> make;
        std::vector<std::string> expected;
    };
    // The returned maker holds its own copy of the names, because the parameter is gone by the
    // time the maker runs.
    auto button = [](std::vector<std::string> names) {
        return [names]() {
            auto b = std::make_shared<Button>();
            for (auto& n : names)
                b->addStyleName(n);
            return std::static_pointer_cast<Control>(b);
        };
    };
    auto label = [](std::vector<std::string> names) {
        return [names]() {
            auto l = std::make_shared<Label>();
            for (auto& n : names)
                l->addStyleName(n);
            return std::static_pointer_cast<Control>(l);
        };
    };
    std::vector<Case> cases = {
        {"no name: the kind's default", button({}), {"button-default"}},
        {"registered name replaces the default", button({"back"}), {"button-back"}},
        {"unknown name leaves the default", button({"customMenuButtonGreen"}), {"button-default"}},
        {"first registered name wins", button({"nope", "other", "back"}), {"button-other"}},
        {"kind without default stays unstyled", label({}), {}},
        {"kind without default, unknown name", label({"customLabelMediumWhite"}), {}},
        {"named style of a kind without default", label({"dark"}), {"label-dark"}},
        {"a label's name means nothing to a button", button({"dark"}), {"button-default"}},
        // The label's own text renderer carries the child name; nothing is registered for its kind.
    };
    for (auto& c : cases) {
        RecordingTheme t;
        auto control = c.make();
        // Runs the initialisation, and with it the styling, without a stage or a layout pass. The
        // maker has added the names by now.
        control->initializeNow();
        EXPECT_EQ(t.calls, c.expected) << c.what;
    }
}

TEST(StyleRegistry, StylesOnceAtInitialisationAndThePropertySetByTheUserWins) {
    RecordingTheme t;
    auto b = std::make_shared<Button>();
    // Set before initialisation, so the style's setPadding(6) comes later and must still leave
    // this side alone.
    b->setPaddingLeft(20);  // the screen's own value
    // The first validate initialises and styles the button. The later ones, including the one
    // after invalidate, must not add a second entry to the log.
    b->validate();
    b->validate();
    b->invalidate();
    b->validate();
    EXPECT_EQ(t.calls, std::vector<std::string>{"button-default"});
    EXPECT_EQ(b->paddingLeft(), 20);  // kept against the style's 6
    EXPECT_EQ(b->paddingTop(), 6);
    EXPECT_EQ(b->minTouchWidth(), 44);
    // After styling the user can still change what the style set.
    b->setPaddingTop(1);
    EXPECT_EQ(b->paddingTop(), 1);
}

TEST(StyleRegistry, OwnStyleProviderReplacesTheTheme) {
    RecordingTheme t;
    auto b = std::make_shared<Button>();
    int own = 0;
    // This function is called in place of the registry lookup, so the theme's log stays empty
    // although the theme is current.
    b->setStyleProvider([&](Control&) { ++own; });
    b->initializeNow();
    EXPECT_EQ(own, 1);
    EXPECT_TRUE(t.calls.empty());
}

TEST(StyleRegistry, SubclassIsStyledAsItsBaseKindUnlessItNamesItsOwn) {
    // PlainSub inherits Button's style kind and so gets the button default. OwnKind reports a kind
    // with nothing registered, so the single entry in the log comes from PlainSub.
    struct PlainSub : Button {};
    struct OwnKind : Button {
        std::string styleKind() const override { return "OwnKind"; }
    };
    RecordingTheme t;
    std::make_shared<PlainSub>()->initializeNow();
    std::make_shared<OwnKind>()->initializeNow();
    EXPECT_EQ(t.calls, std::vector<std::string>{"button-default"});
}

TEST(StyleRegistry, WithoutThemeControlsStayUnstyledAndTheLatestThemeIsCurrent) {
    // Relies on earlier tests in the same process having destroyed their themes; a leftover one
    // would style the button below.
    ASSERT_EQ(Theme::current(), nullptr);
    auto b = std::make_shared<Button>();
    b->initializeNow();
    EXPECT_EQ(b->paddingTop(), 0);
    {
        // The scopes end in reverse order, so destroying the inner theme must make the outer one
        // current again, and destroying the outer one must leave none.
        RecordingTheme outer;
        {
            RecordingTheme inner;
            EXPECT_EQ(Theme::current(), &inner.theme);
        }
        EXPECT_EQ(Theme::current(), &outer.theme);
    }
    EXPECT_EQ(Theme::current(), nullptr);
}

TEST(StyleRegistry, ChildPartsCarryTheirOwnersChildStyleNames) {
    Theme theme;
    std::vector<std::string> seen;
    // Both functions are registered for the same kind, the text renderer, and differ only in the
    // child name that the owning control gives its part.
    theme.styles().setForName<TextRenderer>(TextRenderer::STYLE_KIND, Button::DEFAULT_CHILD_STYLE_NAME_LABEL,
                                            [&](TextRenderer&) { seen.push_back("button label"); });
    theme.styles().setForName<TextRenderer>(TextRenderer::STYLE_KIND,
                                            Label::DEFAULT_CHILD_STYLE_NAME_TEXT_RENDERER,
                                            [&](TextRenderer&) { seen.push_back("label text"); });
    // Initialising the owner also creates and initialises its text part, which is what calls the
    // function, even though no text was set.
    std::make_shared<Button>()->initializeNow();
    std::make_shared<Label>()->initializeNow();
    EXPECT_EQ(seen, (std::vector<std::string>{"button label", "label text"}));
}

}  // namespace
}  // namespace tarsel
