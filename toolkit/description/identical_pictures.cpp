#include "identical_pictures.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace toolkit::format {

PictureBytes IdenticalPictures::file(std::span<const uint8_t> data) {
    Alike& alike = pictures_[sketch(data)];
    if (!alike.first) return alike.first = stored(data);
    if (alike.byHash.empty()) alike.sameAs(alike.first->bytes()) = alike.first;
    PictureBytes& known = alike.sameAs(data);
    if (!known) known = stored(data);
    return known;
}

PictureBytes IdenticalPictures::stored(std::span<const uint8_t> file) const {
    return storage_ == PictureStorage::Borrow
               ? std::make_shared<const PictureFile>(file)
               : std::make_shared<const PictureFile>(Bytes(file.begin(), file.end()));
}

std::string IdenticalPictures::sketch(std::span<const uint8_t> file) {
    const size_t n = std::min<size_t>(32, file.size());
    std::string key = std::to_string(file.size()) + ':';
    key.append(reinterpret_cast<const char*>(file.data()), n);
    key.append(reinterpret_cast<const char*>(file.data() + file.size() - n), n);
    return key;
}

bool IdenticalPictures::InByteOrder::operator()(std::span<const uint8_t> a,
                                                std::span<const uint8_t> b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

PictureBytes& IdenticalPictures::Alike::sameAs(std::span<const uint8_t> file) {
    const size_t hash =
        std::hash<std::string_view>{}({reinterpret_cast<const char*>(file.data()), file.size()});
    return byHash[hash][file];
}

} // namespace toolkit::format
