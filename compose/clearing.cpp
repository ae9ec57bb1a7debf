/*
 * Empties the strip by hiding every slot and painting the blank picture back over the canvas, and
 * binds this to the Clear button and to the Delete key. Both go through the shared history, so a
 * clear can be undone, and the Delete command is offered only while at least one slot is filled.
 */
#include "clearing.h"

#include "operations.h"
#include "strip_history.h"
#include "texts.h"

namespace compose {

void clearStrip(const SlotStrip& strip, toolkit::Control& canvas, const toolkit::Control& blank) {
    // Slots keep their pictures and tags; only their visibility changes.
    for (toolkit::Control* slot : strip)
        slot->visible = false;
    toolkit::paintPicture(canvas, blank.picture, 0, 0);
}

void bindClear(toolkit::Form& form, toolkit::EventRouter& events,
               const std::shared_ptr<StripHistory>& history) {
    toolkit::Control& clear = form.control("Image33");
    const QString text = Texts::tr("Clear");
    clear.accessibleName = text.toStdString();
    clear.accessibleDescription = Texts::tr("empties the strip").toStdString();
    // The canvas and the blank are captured by reference into the form, so the form must outlive
    // both bindings.
    const auto click = [&canvas = form.control("Picture1"), &blank = form.control("Picture2"),
                        history, text] {
        // Because record compares the strip before and after, clearing an already empty strip adds
        // no undo step.
        history->record(text, [&] { clearStrip(history->strip(), canvas, blank); });
    };
    events.bind(clear, {.click = click});
    // The Delete key itself: the platform's Delete bindings take in Ctrl+D on
    // Linux, which nobody presses to empty a strip.
    events.addCommand({text, {QKeySequence(Qt::Key_Delete)}, click,
                       [history] { return filledSlots(history->strip()) > 0; }, true});
}

} // namespace compose
