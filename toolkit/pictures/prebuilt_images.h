// Images made at build time from a description built into the program, so
// that its start decodes and scales nothing: the pictures its first frame
// shows, and the scaled copies that its stretched images show. The build tool
// and the program make them with the same two functions, decodePicture and
// stretchedCopy, so a prebuilt image is the very image the program would
// make itself.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace toolkit {

// Smooth scaling looks best for the framing panels.
QImage stretchedCopy(const QImage& picture, QSize size);

struct PrebuiltImage {
    // How the pixels are stored: as few bytes as keep them exact, since each
    // byte is downloaded and unpacked by the browser before the program starts.
    enum class Packing {
        Whole,   // width * 4 bytes a row: the 32-bit values themselves
        Indexed, // width bytes a row, each the index of its value in colours
        Opaque,  // width * 3 bytes a row: red, green, blue; alpha is 255
    };

    // Null for a decoded picture; for a stretched copy, the control that
    // shows it, as Control::label() names it ("Image30").
    const char* control;
    uint32_t pictureOffset, pictureLength; // where the picture's file lies in the description
    int width, height;
    QImage::Format format; // a 32-bit one
    Packing packing;
    const unsigned char* pixels; // top row first
    const uint32_t* colours;     // for Indexed
};

// The image itself: Whole pixels are wrapped, not copied; the others are
// unpacked into a new image.
QImage unpacked(const PrebuiltImage& image);

// The same image in the fewest bytes (the build tool's side), with the
// colours an Indexed one indexes.
struct PackedImage {
    PrebuiltImage::Packing packing;
    std::vector<uint8_t> pixels;
    std::vector<uint32_t> colours;
};
PackedImage packed(const QImage& image); // a 32-bit image

} // namespace toolkit
