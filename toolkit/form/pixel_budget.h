// What the pixels of one window may take: no window or picture larger than
// kMaxPixels on a side, and all its pixels together within kMaxPixelBytes.
#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

// No window or picture of a window description is larger than this on a
// side; it keeps every size in twips well inside an int, and a crafted
// description from asking for gigabytes.
inline constexpr int kMaxPixels = 4096;

// What all the pixels of one window may take together: decoded pictures,
// persistent images and the scaled copies of stretched images. Each of them
// may be within kMaxPixels, yet forty of them could still ask for gigabytes.
// Our own window needs about 5 MiB.
inline constexpr int64_t kMaxPixelBytes = int64_t(64) << 20;

// "12 x 34 pixels", as messages give a size.
std::string sizeText(int64_t width, int64_t height);

// Refuses a picture larger than a window holds; `is` says whether the size is
// what its header says or what it decoded to.
void checkPictureSize(const std::string& owner, const char* is, int64_t width, int64_t height);

class PixelBudget {
  public:
    // Counts pixels against the window's budget before anything holds them.
    void charge(int64_t width, int64_t height, const std::string& what);
    int64_t bytesLeft() const { return kMaxPixelBytes - pixelBytes_; }

  private:
    int64_t pixelBytes_ = 0;
};

// Qt refuses, before it allocates, a picture larger than what is left.
class DecodingLimit {
  public:
    explicit DecodingLimit(const PixelBudget& budget);
    ~DecodingLimit();
    DecodingLimit(const DecodingLimit&) = delete;
    DecodingLimit& operator=(const DecodingLimit&) = delete;

  private:
    int old_;
};

} // namespace toolkit
