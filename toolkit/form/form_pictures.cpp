#include "form_pictures.h"

#include "picture_file.h"

#include <stdexcept>

namespace toolkit {

QImage FormPictures::prebuiltImage(std::span<const uint8_t> file, const Control* control,
                                   QSize size) const {
    for (const PrebuiltImage& image : prebuilt_)
        if ((image.control ? control && control->label() == image.control : !control) &&
            file.data() == builtIn_.data() + image.pictureOffset &&
            file.size() == image.pictureLength && size == QSize(image.width, image.height))
            return unpacked(image);
    return {};
}

Picture FormPictures::decoded(const PictureBytes& bytes, const std::string& owner) {
    auto& p = decoded_[bytes.get()];
    if (p) return p;
    const auto file = bytes->bytes();
    // Naming the format spares Qt from probing every image plugin it has.
    const char* format = pictureFormat(file);
    if (!format)
        throw std::runtime_error("the picture of " + owner + " is not a GIF, BMP or ICO file");
    const auto size = pictureSize(file);
    if (!size) throw std::runtime_error("the picture of " + owner + " has no pixel size");
    checkPictureSize(owner, "is", size->first, size->second);
    budget_.charge(size->first, size->second, "the picture of " + owner);
    if (!builtIn_.empty()) {
        const QSize headerSize(size->first, size->second);
        if (QImage image = prebuiltImage(file, nullptr, headerSize); !image.isNull())
            return p = std::make_shared<const QImage>(std::move(image));
        // An icon's directory may understate its picture: icons are decoded now.
        if (format[0] != 'I') return p = Picture::whenFirstUsed(file, format, headerSize);
    }
    QImage img;
    {
        const DecodingLimit limit(budget_);
        img = decodePicture(file, format);
    }
    if (img.isNull()) throw std::runtime_error("the picture of " + owner + " cannot be decoded");
    // The header may understate: an icon's directory says 256 for any
    // larger picture inside it. What counts is what was decoded.
    checkPictureSize(owner, "decodes to", img.width(), img.height());
    budget_.charge(int64_t(img.width()) * img.height() - int64_t(size->first) * size->second, 1,
                   "the picture of " + owner);
    p = std::make_shared<const QImage>(std::move(img));
    return p;
}

} // namespace toolkit
