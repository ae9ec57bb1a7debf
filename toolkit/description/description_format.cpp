/*
 * Holds, for each kind of control, the table that pairs a property code with the record member it
 * fills, and answers lookups over those tables. The writer walks a kind's table in order and
 * reaches each member through withField. Kinds also get display names here, and control records
 * are compared member by member, pictures by their bytes.
 */
#include "description_format.h"

#include <algorithm>

namespace toolkit::format {
namespace {

using F = Field;

// Codes are per kind: 0x01 is a window's caption but a picture box's back colour, and 0x03 is a
// window's back colour but an image's position.
constexpr Property kForm[] = {
    {0x01, F::Caption},    {0x03, F::BackColour},      {0x19, F::Scale},     {0x22, F::BorderStyle},
    {0x23, F::Picture},    {0x24, F::LinkTopic},       {0x26, F::MaxButton}, {0x27, F::MinButton},
    {0x35, F::ClientArea}, {0x46, F::StartUpPosition},
};
constexpr Property kFrame[] = {
    {0x01, F::Caption}, {0x03, F::BackColour}, {0x04, F::TextColour},    {0x05, F::Position},
    {0x0A, F::Visible}, {0x12, F::TabIndex},   {0x1D, F::UnusedSetting}, {0x22, F::BorderStyle},
};
constexpr Property kPictureBox[] = {
    {0x01, F::BackColour}, {0x03, F::Picture}, {0x05, F::Position},   {0x0A, F::Visible},
    {0x12, F::TabIndex},   {0x1A, F::Scale},   {0x23, F::UnusedFlag},
};
constexpr Property kImage[] = {
    {0x01, F::ArrayIndex}, {0x02, F::Picture}, {0x03, F::Position},
    {0x08, F::Visible},    {0x0A, F::Stretch},
};

} // namespace

std::span<const Property> propertiesOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Form:
        return kForm;
    case ControlKind::Frame:
        return kFrame;
    case ControlKind::PictureBox:
        return kPictureBox;
    case ControlKind::Image:
        return kImage;
    // External controls keep their settings in their own block, so no property codes apply to
    // them.
    case ControlKind::External:
        return {};
    }
    // Reached only for a value outside the enumerators, such as a kind cast from an unknown byte.
    return {};
}

bool isKnownKind(uint8_t kind) {
    // The same values as the ControlKind enumerators.
    return kind == 0 || kind == 3 || kind == 13 || kind == 24 || kind == 255;
}

uint8_t highestControlNumber(const ControlRecord& r) {
    uint8_t n = r.number;
    for (const ControlRecord& c : r.children)
        n = std::max(n, highestControlNumber(c));
    return n;
}

} // namespace toolkit::format

namespace toolkit {

const char* kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Form:
        return "window";
    case ControlKind::Frame:
        return "frame";
    case ControlKind::PictureBox:
        return "picture box";
    case ControlKind::Image:
        return "image";
    case ControlKind::External:
        return "external control";
    }
    return "unknown";
}

bool ControlRecord::operator==(const ControlRecord& o) const {
    // Pictures are compared by the bytes they hold, not by pointer, so an owned copy and a
    // borrowed view of one file are equal; a missing picture equals only another missing one.
    const bool samePicture =
        (!picture && !o.picture) || (picture && o.picture && *picture == *o.picture);
    return samePicture && number == o.number && name == o.name && index == o.index &&
           kind == o.kind && caption == o.caption && linkTopic == o.linkTopic &&
           backColour == o.backColour && textColour == o.textColour && position == o.position &&
           clientArea == o.clientArea && scale == o.scale && visible == o.visible &&
           stretch == o.stretch && maxButton == o.maxButton && minButton == o.minButton &&
           unusedFlag == o.unusedFlag && tabIndex == o.tabIndex && borderStyle == o.borderStyle &&
           startUpPosition == o.startUpPosition && unusedSetting == o.unusedSetting &&
           external == o.external && children == o.children;
}

} // namespace toolkit
