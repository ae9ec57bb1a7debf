/*
 * Enforces a window's pixel limits: checkPictureSize refuses any side over kMaxPixels,
 * PixelBudget::charge keeps a running byte total and throws once it passes kMaxPixelBytes, and
 * DecodingLimit caps Qt's image reader at what is left for as long as it lives.
 */
#include "pixel_budget.h"

#include <QImageReader>

#include <algorithm>
#include <stdexcept>

namespace toolkit {

constexpr int64_t kBytesPerPixel = 4;

std::string sizeText(int64_t width, int64_t height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

void checkPictureSize(const std::string& owner, const char* is, int64_t width, int64_t height) {
    if (width > kMaxPixels || height > kMaxPixels)
        throw std::runtime_error("the picture of " + owner + " " + is + " " +
                                 sizeText(width, height) + "; a picture may be at most " +
                                 std::to_string(kMaxPixels) + " pixels on a side");
}

void PixelBudget::charge(int64_t width, int64_t height, const std::string& what) {
    // The total is raised before the check, so it stays raised when charge throws. A 4096 x 4096
    // picture adds exactly 64 MiB, which alone does not throw.
    pixelBytes_ += width * height * kBytesPerPixel;
    if (pixelBytes_ > kMaxPixelBytes)
        throw std::runtime_error("the pixels of the window would take more than " +
                                 std::to_string(kMaxPixelBytes >> 20) + " MiB with " + what);
}

DecodingLimit::DecodingLimit(const PixelBudget& budget) : old_(QImageReader::allocationLimit()) {
    // Qt's limit is in whole MiB: the bytes left are rounded down to MiB, plus one, and never
    // below 1. With 3.5 MiB left the limit is 4.
    QImageReader::setAllocationLimit(int(std::max<int64_t>(1, (budget.bytesLeft() >> 20) + 1)));
}

DecodingLimit::~DecodingLimit() {
    QImageReader::setAllocationLimit(old_);
}

} // namespace toolkit
