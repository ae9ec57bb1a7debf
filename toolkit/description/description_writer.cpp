/*
 * Encodes a description as bytes: the header, then each record, with structure bytes between
 * records that tell the reader where each goes. Writer appends little-endian values and fills in a
 * record's length once its end is known; writeTree walks the tree depth first; writeDescription
 * frames it all with the header, the End byte and the total length. The layout mirrors what
 * readDescription checks.
 */
#include "description_writer.h"

#include "description_fields.h"

#include <stdexcept>
#include <type_traits>

namespace toolkit {
namespace {

using namespace format;

class Writer {
  public:
    Bytes out;

    void u8(uint8_t v) { out.push_back(v); }
    void u16(uint16_t v) { u8(uint8_t(v)), u8(uint8_t(v >> 8)); }
    void u32(uint32_t v) { u16(uint16_t(v)), u16(uint16_t(v >> 16)); }
    void raw(const uint8_t* p, size_t n) { out.insert(out.end(), p, p + n); }
    void text(const std::string& s) {
        u16(uint16_t(s.size()));
        raw(reinterpret_cast<const uint8_t*>(s.data()), s.size());
        u8(0);
    }
    // Overwrites a placeholder written earlier with u32(0), little-endian like u32.
    void patch32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + size_t(i)] = uint8_t(v >> (8 * i));
    }

    template <class T> void value(const T& v) {
        if constexpr (std::is_same_v<T, std::string>) {
            text(v);
        } else if constexpr (std::is_same_v<T, Colour>) {
            u32(v.raw);
        } else if constexpr (std::is_same_v<T, bool>) {
            // A true flag is the byte FF, a false one 00.
            u8(v ? 0xFF : 0x00);
        } else if constexpr (std::is_same_v<T, uint8_t>) {
            u8(v);
        } else if constexpr (std::is_same_v<T, uint16_t>) {
            u16(v);
        } else if constexpr (std::is_same_v<T, Position>) {
            // Signed twips go out as their two's-complement bits: a left of -1 becomes FF FF.
            for (int16_t n : {v.left, v.top, v.width, v.height})
                u16(uint16_t(n));
        } else if constexpr (std::is_same_v<T, ClientArea>) {
            for (int32_t n : {v.left, v.top, v.width, v.height})
                u32(uint32_t(n));
        } else if constexpr (std::is_same_v<T, ScaleField>) {
            u16(uint16_t(v.unit)), u16(v.flags);
        }
    }

    void picture(std::span<const uint8_t> file) {
        // The outer length also covers the 4-byte tag and the inner length: a 100-byte GIF stores
        // 108, the tag, then 100.
        u32(uint32_t(file.size() + 8));
        raw(kPictureTag, 4);
        u32(uint32_t(file.size()));
        raw(file.data(), file.size());
    }

    void properties(const ControlRecord& r) {
        for (const Property& p : propertiesOf(r.kind)) {
            // Only members that hold a value are written, each as its code then its value, in the
            // table's order; fields outside the kind's table are not written. For an image array
            // member this writes the index again, as code 0x01, after the copy in the record's
            // head.
            withField(r, p.field, [&](const auto& member) {
                using M = std::decay_t<decltype(member)>;
                if constexpr (std::is_same_v<M, PictureBytes>) {
                    if (member) u8(p.code), picture(member->bytes());
                } else {
                    if (member) u8(p.code), value(*member);
                }
            });
        }
    }

    void external(const ExternalControl& e) {
        text(e.className);
        raw(kExternalTag, 5);
        u32(uint32_t(e.savedSettings.size()));
        raw(e.savedSettings.data(), e.savedSettings.size());
        u8(kExternalLeft), u32(uint32_t(e.designLeft));
        u8(kExternalTop), u32(uint32_t(e.designTop));
    }

    void record(const ControlRecord& r) {
        const size_t start = out.size();
        // The length counts from this field through the end byte; its top bit marks an array
        // member, so the length itself must stay below 2^31.
        u32(0); // length, patched below
        u8(r.number);
        if (r.index) u16(*r.index);
        text(r.name);
        u8(uint8_t(r.kind));
        if (r.kind == ControlKind::External) {
            if (!r.external)
                throw std::invalid_argument(r.name + ": external control without settings");
            external(*r.external);
        } else {
            properties(r);
        }
        u8(kEndOfRecord);
        const size_t length = out.size() - start;
        if (length >= kArrayMemberBit) throw std::invalid_argument(r.name + ": record too long");
        patch32(start, uint32_t(length) | (r.index ? kArrayMemberBit : 0));
    }
};

// After a container's children end, its next sibling follows; the window's
// children end the description. The window is level 0.
void writeTree(Writer& w, const ControlRecord& r, bool last, size_t level) {
    // A window with children A and B gives: window, 01, A, 03, B, 02; writeDescription then adds
    // 04.
    w.record(r);
    if (!r.children.empty()) {
        // Same limit as the reader: a record at level 16 may exist but may not hold children.
        if (level >= kMaxNesting)
            throw std::invalid_argument(r.name + ": controls nested deeper than " +
                                        std::to_string(kMaxNesting) + " levels");
        w.u8(uint8_t(Structure::ChildrenFollow));
        for (size_t i = 0; i < r.children.size(); ++i)
            writeTree(w, r.children[i], i + 1 == r.children.size(), level + 1);
        w.u8(uint8_t(Structure::ChildrenEnd));
    }
    if (!last) w.u8(uint8_t(Structure::SiblingFollows));
}

} // namespace

Bytes writeDescription(const Description& d) {
    Writer w;
    w.raw(kMagic, 2);
    w.u16(kHeaderBlockLength);
    w.u8(highestControlNumber(d.form));
    w.raw(d.identifiers.data(), d.identifiers.size());
    // Zero-pads from offset 53 up to the 89-byte header size.
    w.out.resize(kHeaderSize, 0);
    const size_t lengthAt = w.out.size();
    w.u32(0);
    writeTree(w, d.form, true, 0);
    w.u8(uint8_t(Structure::End));
    // Counted from the length field itself through the final End byte, as the reader checks.
    w.patch32(lengthAt, uint32_t(w.out.size() - lengthAt));
    return std::move(w.out);
}

} // namespace toolkit
