/*
 * Converts between QImages and PrebuiltImage's compact storage. On the build tool's side, packed
 * picks the smallest packing that keeps the pixels exact. In the program, unpacked rebuilds the
 * image. Both handle pixels as uint32_t values, which ties the byte order of Whole images to a
 * little-endian machine.
 */
#include "prebuilt_images.h"

#include <bit>
#include <map>

namespace toolkit {

QImage stretchedCopy(const QImage& picture, QSize size) {
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Whole images are written byte by byte as they lie in this machine's memory.
static_assert(std::endian::native == std::endian::little);

QImage unpacked(const PrebuiltImage& image) {
    using Packing = PrebuiltImage::Packing;
    if (image.packing == Packing::Whole)
        return QImage(image.pixels, image.width, image.height, qsizetype(image.width) * 4,
                      image.format);
    QImage out(image.width, image.height, image.format);
    const unsigned char* from = image.pixels;
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < image.width; ++x)
            if (image.packing == Packing::Indexed) {
                row[x] = image.colours[*from++];
            } else {
                // Opaque bytes are red, green, blue: a pixel stored as 10, 20, 30 becomes
                // 0xff0a141e.
                row[x] = 0xff000000u | uint32_t(from[0]) << 16 | uint32_t(from[1]) << 8 | from[2];
                from += 3;
            }
    }
    return out;
}

PackedImage packed(const QImage& image) {
    PackedImage out{PrebuiltImage::Packing::Indexed, {}, {}};
    std::map<uint32_t, uint8_t> index;
    bool opaque = true;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Opacity is still tracked after indexing gives up, so that the second pass knows
            // whether alpha can be dropped.
            opaque = opaque && row[x] >> 24 == 0xff;
            if (out.packing != PrebuiltImage::Packing::Indexed) continue;
            auto [at, added] = index.emplace(row[x], uint8_t(out.colours.size()));
            // Each new colour takes the next index. The 257th distinct colour would need index
            // 256, which a byte cannot hold.
            if (added && out.colours.size() == 256) {
                out.packing = PrebuiltImage::Packing::Whole; // too many colours
                continue;
            }
            if (added) out.colours.push_back(row[x]);
            out.pixels.push_back(at->second);
        }
    }
    if (out.packing == PrebuiltImage::Packing::Indexed) return out;
    out.colours.clear();
    out.pixels.clear();
    // In the second pass, Opaque stores three bytes a pixel and Whole four, in the order unpacked
    // reads them back.
    out.packing = opaque ? PrebuiltImage::Packing::Opaque : PrebuiltImage::Packing::Whole;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (opaque)
                out.pixels.insert(out.pixels.end(),
                                  {uint8_t(row[x] >> 16), uint8_t(row[x] >> 8), uint8_t(row[x])});
            else
                for (int shift : {0, 8, 16, 24}) // the bytes as they lie in memory
                    out.pixels.push_back(uint8_t(row[x] >> shift));
    }
    return out;
}

} // namespace toolkit
