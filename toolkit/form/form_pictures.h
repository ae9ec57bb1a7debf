// The pictures of a window being built: one picture for each file, its size
// checked and its pixels charged to the window's budget, then decoded now,
// taken as prebuilt at build time, or left to be decoded when first used.
#pragma once

#include "control.h"
#include "pixel_budget.h"
#include "prebuilt_images.h"

#include <map>
#include <span>
#include <string>

namespace toolkit {

class FormPictures {
  public:
    // A description built into the program lives for the whole run: the
    // pictures and stretched copies prebuilt from it are taken as they are,
    // and its other GIF and BMP pictures are decoded when first used. Any
    // other description has no built-in bytes, and every picture is decoded.
    FormPictures(PixelBudget& budget, std::span<const uint8_t> builtIn,
                 std::span<const PrebuiltImage> prebuilt)
        : budget_(budget), builtIn_(builtIn), prebuilt_(prebuilt) {}

    // The one picture for a file, decoded now, hidden stores included: a
    // broken picture is found when the window opens, not when a key first
    // uses it, and nothing keeps the description's bytes afterwards.
    Picture decoded(const PictureBytes& bytes, const std::string& owner);

    // The image prebuilt for this picture file (for control, the stretched
    // copy that it shows); a null image where there is none.
    QImage prebuiltImage(std::span<const uint8_t> file, const Control* control, QSize size) const;

  private:
    PixelBudget& budget_;
    std::map<const PictureFile*, Picture> decoded_; // the reader shares identical pictures
    std::span<const uint8_t> builtIn_;
    std::span<const PrebuiltImage> prebuilt_;
};

} // namespace toolkit
