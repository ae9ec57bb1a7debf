/*
 * Parses one control record at the cursor. It checks the record's length and end byte, then reads
 * its header, then either an external control's settings or the properties its kind stores.
 * Parsing must land exactly on the end byte. Properties are dispatched by code through the kind's
 * table into the matching record field, with pictures passed to IdenticalPictures so that equal
 * files are shared. Every check that fails reports the offset of the bad byte.
 */
#include "record_reader.h"

#include "description_fields.h"

#include <type_traits>

namespace toolkit::format {

PictureBytes RecordReader::picture() {
    const uint32_t blockLength = u32("picture block length");
    expect(kPictureTag, "picture tag 6C 74 00 00");
    const size_t sizeAt = pos;
    const uint32_t size = u32("picture size");
    // The block length counts the 4-byte tag and the 4-byte size before the data. The sum is taken
    // in 64 bits so that a size near 2^32 cannot wrap; a size of 100 needs a block length of 108.
    if (blockLength != uint64_t(size) + 8)
        failAt(sizeAt, "picture block length " + std::to_string(blockLength) +
                           " does not match picture size " + std::to_string(size) + " + 8");
    auto data = take(size, "picture data");
    // The data is a view into the description's bytes, handed on so that identical files become
    // one shared file.
    return pictures_.file(data);
}

// The branch is chosen at compile time from the field's value type, and each type has its own
// fixed encoding.
template <class T> T RecordReader::value() {
    if constexpr (std::is_same_v<T, std::string>) {
        return text("text value");
    } else if constexpr (std::is_same_v<T, Colour>) {
        return Colour{u32("colour")};
    } else if constexpr (std::is_same_v<T, bool>) {
        const size_t at = pos;
        const uint8_t v = u8("flag");
        // Only the bytes 00 and FF are accepted as flags, and FF reads as true.
        if (v != 0 && v != 0xFF) failAt(at, "flag must be 00 or FF, found " + hex(v));
        return v == 0xFF;
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        return u8("small number");
    } else if constexpr (std::is_same_v<T, uint16_t>) {
        return u16("number");
    } else if constexpr (std::is_same_v<T, Position>) {
        Position p;
        // Four 16-bit fields are read in order left, top, width, height and reinterpreted as
        // signed, so FFFF becomes -1.
        for (int16_t* n : {&p.left, &p.top, &p.width, &p.height})
            *n = int16_t(u16("position"));
        return p;
    } else if constexpr (std::is_same_v<T, ClientArea>) {
        ClientArea c;
        for (int32_t* n : {&c.left, &c.top, &c.width, &c.height})
            *n = int32_t(u32("client area"));
        return c;
    } else if constexpr (std::is_same_v<T, ScaleField>) {
        const size_t at = pos;
        const uint16_t unit = u16("scale unit");
        if (unit != uint16_t(ScaleUnit::Twip) && unit != uint16_t(ScaleUnit::Centimetre))
            failAt(at, "unknown scale unit " + std::to_string(unit));
        return ScaleField{ScaleUnit(unit), u16("scale flags")};
    }
}

void RecordReader::properties(ControlRecord& r, size_t end) {
    const auto table = propertiesOf(r.kind);
    // Starting at -1 lets code 0 pass. The strictly ascending order rejects duplicate codes as
    // well as codes out of order.
    int lastCode = -1;
    // end - 1 is the record's end byte, so the loop stops when only that byte is left.
    while (pos < end - 1) {
        const size_t at = pos;
        const uint8_t code = u8("property code");
        if (code <= lastCode)
            failAt(at, "property code " + hex(code) + " out of ascending order in " + r.name);
        lastCode = code;
        const Property* p = nullptr;
        for (const Property& candidate : table)
            if (candidate.code == code) p = &candidate;
        if (!p)
            failAt(at, "unknown property code " + hex(code) + " for " + kindName(r.kind) + " " +
                           r.name);
        // withField hands over the record member for this field. A picture member takes a shared
        // picture file, and any other member takes a value of its value_type.
        withField(r, p->field, [&](auto& member) {
            using M = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<M, PictureBytes>) {
                member = picture();
            } else {
                member = value<typename M::value_type>();
            }
        });
        // The check follows the read, so a property that consumed the end byte fails here, naming
        // where it began.
        if (pos > end - 1) failAt(at, "property " + hex(code) + " runs past the end of " + r.name);
    }
}

ExternalControl RecordReader::external(size_t end) {
    ExternalControl e;
    e.className = text("external class name");
    expect(kExternalTag, "external control tag 2D 4C 42 09 00");
    const uint32_t n = u32("saved settings length");
    if (n > end - pos) fail("saved settings length " + std::to_string(n) + " runs past the record");
    auto settings = take(n, "saved settings");
    e.savedSettings.assign(settings.begin(), settings.end());
    // An external control ends with exactly two fixed properties, left and then top. Each is a
    // code byte that must match, followed by a 32-bit signed value.
    for (auto [code, target] :
         {std::pair{kExternalLeft, &e.designLeft}, {kExternalTop, &e.designTop}}) {
        const size_t at = pos;
        if (u8("external property code") != code) failAt(at, "expected property code " + hex(code));
        *target = int32_t(u32("external position"));
    }
    return e;
}

ControlRecord RecordReader::record() {
    const size_t start = pos;
    const uint32_t raw = u32("control record length");
    // The kArrayMemberBit flag marks an array member whose header carries an index; it is masked
    // off before the length is used.
    const size_t length = raw & ~kArrayMemberBit;
    // The length counts from the record's own first byte. For example, start 100 and length 40 put
    // the end byte at 139. At least 12 bytes are required, and the record must fit in what is
    // left.
    if (length < 12 || length > bytes_.size() - start)
        failAt(start, "control record length " + std::to_string(length) + " does not fit the " +
                          std::to_string(bytes_.size() - start) + " bytes left");
    const size_t end = start + length;
    // The end byte is checked before the body is read, so a wrong length is caught at the record's
    // start.
    if (bytes_[end - 1] != kEndOfRecord)
        failAt(end - 1, "expected end byte FF of the record at " + std::to_string(start));

    ControlRecord r;
    r.number = u8("control number");
    if (raw & kArrayMemberBit) r.index = u16("array index");
    r.name = text("control name");
    const size_t kindAt = pos;
    const uint8_t kind = u8("control kind");
    if (!isKnownKind(kind))
        failAt(kindAt, "unknown control kind " + std::to_string(kind) + " of " + r.name);
    r.kind = ControlKind(kind);
    if (pos > end - 1) failAt(start, "record of " + r.name + " is shorter than its header");
    // A property may set the index too, and it must agree with the index in the header.
    const auto headerIndex = r.index;
    if (r.kind == ControlKind::External)
        r.external = external(end);
    else
        properties(r, end);
    if (r.index != headerIndex)
        failAt(start, "array index property of " + r.name + " differs from its record header");
    if (pos != end - 1) fail("expected end byte FF of " + r.name);
    // The cursor steps past the end byte; any children follow from here.
    pos = end;
    return r;
}

Structure RecordReader::structure() {
    const size_t at = pos;
    const uint8_t b = u8("structure byte");
    // Only the values 1 to 4 map to a Structure.
    if (b < 1 || b > 4) failAt(at, "expected a structure byte 1 to 4, found " + hex(b));
    return Structure(b);
}

} // namespace toolkit::format
