/*
 * Builds the text a screen reader hears for the strip. Each visible slot's sign name is given in
 * order, joined by a translated separator, and the whole reads "empty" or gains a "full" suffix.
 * Names are found by comparing pictures with the glyphs Image4 holds for each letter key,
 * collected once when the reading is bound.
 */
#include "strip_reading.h"

#include "texts.h"

namespace compose {

SignNames signNames(toolkit::Form& form) {
    SignNames names;
    for (const LetterKey& key : kLetterKeys)
        names.emplace_back(form.control("Image4", key.glyph).picture, signName(key).toStdString());
    return names;
}

// A slot whose picture matches no key's glyph reads as "unknown sign"; when two keys share a
// glyph, the later key's name wins. For example, visible slots N, A, M read as "water, vulture,
// owl".
std::string stripText(const SlotStrip& strip, const SignNames& names) {
    std::string text;
    int filled = 0;
    for (const toolkit::Control* slot : strip) {
        if (!slot->visible) continue;
        ++filled;
        std::string sign = Texts::tr("unknown sign").toStdString();
        for (const auto& [picture, name] : names)
            if (picture == slot->picture) sign = name;
        // Arabic has its own comma.
        if (!text.empty())
            text += Texts::tr(", ", "between the names of two signs in the strip, as read out")
                        .toStdString();
        text += sign;
    }
    if (filled == 0) return Texts::tr("empty").toStdString();
    // Once kVisibleSlots slots are filled, the names are followed by "; full".
    if (filled >= kVisibleSlots)
        return Texts::tr("%1; full").arg(QString::fromStdString(text)).toStdString();
    return text;
}

void bindStripReading(toolkit::Form& form) {
    toolkit::Control& frame = form.control("Frame2");
    frame.accessibleDescription = Texts::tr("the signs written").toStdString();
    // The strip and the names are copied into the closure, so each request reads the live slots
    // without looking the controls up again.
    frame.accessibleText = [strip = slotStrip(form), names = signNames(form)] {
        return stripText(strip, names);
    };
}

} // namespace compose
