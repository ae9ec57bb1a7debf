/*
 * Converts a control's twip geometry to pixels at 15 twips a pixel, trims the border edge, and
 * adds up container offsets to place a control in the window's client area.
 */
#include "control.h"

namespace toolkit {

std::string Control::label() const {
    return index ? name + "(" + std::to_string(*index) + ")" : name;
}

QRect Control::rectInContainer() const {
    // Integer division truncates: 1000 twips give 66 pixels.
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

QRect Control::drawableArea() const {
    const QRect whole(0, 0, width / kTwipsPerPixel, height / kTwipsPerPixel);
    // A bordered control loses 2 pixels on each side, so 100 by 50 becomes 96 by 46 starting at
    // (2, 2).
    return bordered ? whole.adjusted(2, 2, -2, -2) : whole;
}

QRect Control::rectInWindow() const {
    if (kind == ControlKind::Form) return drawableArea();
    QRect r = rectInContainer();
    // Every container below the form adds both its position and its border inset. The form adds
    // neither, because the result is relative to its drawable area.
    for (const Control* c = container; c && c->kind != ControlKind::Form; c = c->container)
        r.translate(c->rectInContainer().topLeft() + c->drawableArea().topLeft());
    return r;
}

} // namespace toolkit
