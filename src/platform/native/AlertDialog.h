// A modal question drawn in the window, over everything on the native stage: a dimmed backdrop that
// takes every touch, a panel with a title, a message and one or two buttons. It never blocks: `show`
// returns at once and the answer (the index of the button tapped) reaches the callback on a later loop
// iteration, never inside `show`. One question at a time: a dialog shown while another is open waits
// for it to be answered.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Texture.h"
#include "platform/native/NativeSprite.h"

namespace tarsel {

class NativeStage;

class AlertDialog : public NativeSprite {
  public:
    using Callback = std::function<void(int buttonIndex)>;

    // One or two button labels (more are cut to two; none gets "OK").
    static std::shared_ptr<AlertDialog> show(const std::shared_ptr<NativeStage>& stage,
                                             const std::string& title, const std::string& message,
                                             std::vector<std::string> buttons, Callback onAnswer);
    // The dialog on screen, or nullptr.
    static std::shared_ptr<AlertDialog> current();
    static size_t pendingCount();
    // Drops every dialog without answering (tests, shutdown).
    static void dismissAll();

    const std::string& title() const { return _title; }
    const std::string& message() const { return _message; }
    const std::vector<std::string>& buttons() const { return _buttons; }
    bool isOpen() const { return _open; }
    // The stage rectangle of a button, for tapping it.
    Rectangle buttonRect(int index) const;
    // Answers as if the button were tapped.
    void answer(int index);

    // Use show(); public for make_shared.
    AlertDialog(std::string title, std::string message, std::vector<std::string> buttons, Callback onAnswer);
    ~AlertDialog() override;

  protected:
    void renderSelf(NativeRenderContext& context, const Matrix& matrix, double alpha,
                    const ClipRegion& clip) override;

  private:
    void open(const std::shared_ptr<NativeStage>& stage);
    void layOut(double width, double height);

    std::string _title, _message;
    std::vector<std::string> _buttons;
    Callback _onAnswer;
    std::weak_ptr<NativeStage> _stage;
    bool _open = false;
    bool _answered = false;
    Rectangle _panel;
    std::vector<Rectangle> _buttonRects;
    struct TextPiece {
        std::shared_ptr<Texture> texture;
        double x = 0, y = 0;
    };
    std::vector<TextPiece> _texts;
    double _laidOutW = -1, _laidOutH = -1;
};

}  // namespace tarsel
