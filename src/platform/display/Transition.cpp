/*
 * Maps linear progress to eased progress with cubic curves that start at 0 and end at 1.
 */
#include "platform/display/Transition.h"

namespace tarsel {

double applyTransition(Transition transition, double r) {
    switch (transition) {
        case Transition::LINEAR:
            return r;
        case Transition::EASE_IN:
            return r * r * r;
        case Transition::EASE_OUT: {
            double i = r - 1;
            return i * i * i + 1;
        }
        case Transition::EASE_IN_OUT:
            // The halves meet at r = 0.5, where both formulas give 0.5.
            if (r < 0.5) return 4 * r * r * r;
            return 1 + 4 * (r - 1) * (r - 1) * (r - 1);
        case Transition::EASE_OUT_BACK: {
            // Overshoots before settling: r = 0.5 already gives about 1.088.
            double s = 1.70158, i = r - 1;
            return i * i * ((s + 1) * i + s) + 1;
        }
    }
    return r;
}

}  // namespace tarsel
