/*
 * Copies the strip to the clipboard as a picture together with its text. The canvas is first
 * composed just as for a save, and the Unicode signs of the visible slots go along with it. The
 * Copy command takes the platform's copy keys.
 */
#include "copying.h"

#include "clipboard.h"
#include "operations.h"
#include "texts.h"

namespace output {

QString stripUnicode(const compose::SlotStrip& strip) {
    QString text;
    for (const toolkit::Control* slot : strip) {
        // A slot's tag must be one upper-case letter: 'A' gives index 0 and 'N' gives 13. Visible
        // slots with any other tag length add nothing.
        if (!slot->visible || slot->tag.size() != 1) continue;
        const auto& key = compose::kLetterKeys[size_t(slot->tag[0] - 'A')];
        // A key's sign may span several code points, so its whole sequence is appended.
        text += QString::fromUcs4(key.unicode.data(), qsizetype(key.unicode.size()));
    }
    return text;
}

void copyStrip(const SaveControls& save) {
    // The canvas is composed first, so the image read on the next line matches the strip as it
    // stands now.
    composeStrip(save);
    toolkit::copyToClipboard(*toolkit::image(*save.canvas), stripUnicode(save.strip));
}

void bindCopy(toolkit::Form& form, toolkit::EventRouter& events) {
    events.addCommand({Texts::tr("Copy"),
                       QKeySequence::keyBindings(QKeySequence::Copy),
                       [save = saveControls(form)] { copyStrip(save); },
                       {},
                       true,
                       true});
}

} // namespace output
