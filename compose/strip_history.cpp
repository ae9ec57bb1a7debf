/*
 * Keeps an undo history of the slot strip on a QUndoStack. A change is recorded by taking a
 * snapshot of every slot's visibility, picture and tag, running the change, and taking a second
 * snapshot; a command is pushed only if the two differ. Undo and redo write a whole snapshot back
 * rather than replaying the change. Undo, Redo and removing the last sign are bound as commands
 * that all act through the one shared history.
 */
#include "strip_history.h"

#include "operations.h"
#include "texts.h"

#include <QUndoCommand>

namespace compose {
namespace {

// A slot as the history sees it; the defaulted equality lets two whole snapshots be compared with
// one operator.
struct SlotState {
    bool visible;
    toolkit::Picture picture;
    std::string tag;
    bool operator==(const SlotState&) const = default;
};
using StripState = std::array<SlotState, kSlotCount>;

// The strip must have no more than kSlotCount slots, the size of the snapshot array.
StripState stateOf(const SlotStrip& strip) {
    StripState state;
    for (size_t i = 0; i < strip.size(); ++i)
        state[i] = {strip[i]->visible, strip[i]->picture, strip[i]->tag};
    return state;
}

void restore(const SlotStrip& strip, const StripState& state) {
    for (size_t i = 0; i < strip.size(); ++i) {
        toolkit::setPicture(*strip[i], state[i].picture);
        strip[i]->visible = state[i].visible;
        strip[i]->tag = state[i].tag;
    }
}

class StripChange : public QUndoCommand {
  public:
    StripChange(const QString& text, const SlotStrip& strip, StripState before, StripState after)
        : QUndoCommand(text), strip_(strip), before_(std::move(before)), after_(std::move(after)) {}
    // Undo writes every slot back, so it also restores slots the change did not touch to the
    // values they had then.
    void undo() override { restore(strip_, before_); }
    // The change was made before it was recorded; pushing it does nothing more.
    void redo() override {
        // QUndoStack::push calls redo at once. The first call only clears the flag, because the
        // change is already on the strip; later calls, after an undo, write the after state back.
        if (!std::exchange(recorded_, false)) restore(strip_, after_);
    }

  private:
    SlotStrip strip_;
    StripState before_, after_;
    bool recorded_ = true;
};

} // namespace

void StripHistory::record(const QString& what, const std::function<void()>& change) {
    StripState before = stateOf(strip_);
    change();
    StripState after = stateOf(strip_);
    // A change that leaves every slot as it was pushes nothing, so Undo never steps over a no-op.
    if (after != before)
        stack_.push(new StripChange(what, strip_, std::move(before), std::move(after)));
}

// Hides the rightmost visible slot and leaves its picture and tag in place; returns false when no
// slot is visible.
bool removeLastGlyph(const SlotStrip& strip) {
    for (auto slot = strip.rbegin(); slot != strip.rend(); ++slot)
        if ((*slot)->visible) {
            (*slot)->visible = false;
            return true;
        }
    return false;
}

void bindEditing(toolkit::EventRouter& events, const SharedHistory& history) {
    events.addCommand({Texts::tr("Undo"), QKeySequence::keyBindings(QKeySequence::Undo),
                       [history] { history->undo(); }, [history] { return history->canUndo(); },
                       false, true});
    events.addCommand({Texts::tr("Redo"), QKeySequence::keyBindings(QKeySequence::Redo),
                       [history] { history->redo(); }, [history] { return history->canRedo(); },
                       true, true});
    events.addCommand({Texts::tr("Remove the last sign"),
                       {QKeySequence(Qt::Key_Backspace)},
                       [history] {
                           // The inner lambda refers to the outer closure's copy of the shared
                           // pointer, which lives for as long as record runs.
                           history->record(Texts::tr("Remove the last sign"),
                                           [&history] { removeLastGlyph(history->strip()); });
                       },
                       [history] { return filledSlots(history->strip()) > 0; }});
}

} // namespace compose
