// Reading one control record of a window description: its header, its
// properties in the order and encoding its kind stores them, or an external
// control's saved settings; and the structure bytes between records.
#pragma once

#include "byte_cursor.h"
#include "description_format.h"
#include "identical_pictures.h"

namespace toolkit::format {

class RecordReader : public ByteCursor {
  public:
    RecordReader(std::span<const uint8_t> bytes, PictureStorage storage)
        : ByteCursor(bytes), pictures_(storage) {}

    // A whole record, its end byte included; the children follow it.
    ControlRecord record();
    Structure structure();

  private:
    PictureBytes picture();
    template <class T> T value();
    void properties(ControlRecord& r, size_t end);
    ExternalControl external(size_t end);

    IdenticalPictures pictures_;
};

} // namespace toolkit::format
