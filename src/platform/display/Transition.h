// Easing curves of tweens: progress 0..1 in, eased progress out.
#pragma once

namespace tarsel {

enum class Transition { LINEAR, EASE_IN, EASE_OUT, EASE_IN_OUT, EASE_OUT_BACK };

double applyTransition(Transition transition, double ratio);

}  // namespace tarsel
