/*
 * Reads a whole description: a fixed 89-byte header, a length that must match the bytes left, the
 * window's record, then structure bytes that each say where the next record goes. RecordReader
 * supplies records and structure bytes; the loop here keeps a stack of open containers and
 * attaches each record to the top one. Each failure names the offset of the item that was wrong.
 */
#include "description_reader.h"

#include "record_reader.h"

namespace toolkit {
namespace {

using namespace format;

bool canContain(ControlKind k) {
    return k == ControlKind::Form || isChildWindow(k);
}

} // namespace

Description readDescription(std::span<const uint8_t> bytes, PictureStorage storage) {
    RecordReader in(bytes, storage);
    Description d;
    in.expect(kMagic, "the bytes FF CC that open a window description");
    const size_t blockAt = in.pos;
    if (in.u16("header block length") != kHeaderBlockLength)
        in.failAt(blockAt, "header block length must be 49");
    const uint8_t highest = in.u8("highest control number");
    auto ids = in.take(d.identifiers.size(), "identifiers");
    std::copy(ids.begin(), ids.end(), d.identifiers.begin());
    // After the magic, block length, highest number and 48 identifiers, pos is 53, so 36 padding
    // bytes reach offset 89.
    in.take(kHeaderSize - in.pos, "header padding");

    const size_t lengthAt = in.pos;
    const uint32_t rest = in.u32("description length");
    // The length counts from its own first byte to the end: a 200-byte input must store 111 here.
    if (rest != bytes.size() - lengthAt)
        in.failAt(lengthAt, "description length " + std::to_string(rest) + " but " +
                                std::to_string(bytes.size() - lengthAt) + " bytes are there");

    const size_t formAt = in.pos;
    d.form = in.record();
    if (d.form.kind != ControlKind::Form || d.form.number != 0)
        in.failAt(formAt, "the first record must be the window (kind 13, number 0)");

    // Containers whose children are being read; the last record read may become one.
    std::vector<ControlRecord*> open;
    // These pointers stay valid: only the top container's children grow, and each open container
    // lies in its parent's vector, which does not grow until that container is closed.
    ControlRecord* last = &d.form;
    bool afterChildrenEnd = false;
    for (;;) {
        const size_t at = in.pos;
        Structure s = in.structure();
        // After a children end, last is still the closed container's final child, so children
        // following here would attach to that child instead.
        if (s == Structure::ChildrenFollow && afterChildrenEnd)
            in.failAt(at, "children cannot follow the end of a container's children");
        afterChildrenEnd = s == Structure::ChildrenEnd;
        if (s == Structure::ChildrenFollow) {
            // With the window open the children are level 1; with 16 open, last is at level 16 and
            // its children would pass the limit.
            if (open.size() >= kMaxNesting)
                in.failAt(at, "controls nested deeper than " + std::to_string(kMaxNesting) +
                                  " levels (inside " + last->name + ")");
            if (!canContain(last->kind))
                in.failAt(at, std::string("a ") + kindName(last->kind) + " cannot hold controls (" +
                                  last->name + ")");
            open.push_back(last);
        } else if (s == Structure::ChildrenEnd) {
            if (open.empty()) in.failAt(at, "children end where no container is open");
            open.pop_back();
            continue; // another structure byte follows at once
        } else if (s == Structure::End) {
            if (!open.empty()) in.failAt(at, "description ends inside " + open.back()->name);
            break;
        } else if (open.empty()) {
            in.failAt(at, "a sibling of the window cannot follow");
        }
        if (open.empty()) in.failAt(at, "expected the window's children");
        open.back()->children.push_back(in.record());
        last = &open.back()->children.back();
    }
    if (in.left() != 0)
        in.fail(std::to_string(in.left()) + " bytes after the end of the description");
    // Offset 4 is the header byte that stores this number, after FF CC and the two-byte block
    // length.
    if (const uint8_t used = highestControlNumber(d.form); used != highest)
        in.failAt(4, "highest control number " + std::to_string(highest) +
                         " but records use up to " + std::to_string(used));
    return d;
}

} // namespace toolkit
