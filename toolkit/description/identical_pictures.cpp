/*
 * Shares one stored file among picture files with identical bytes. Each file is first filed under
 * a cheap sketch key built from its size and end bytes. Only when a second file arrives under the
 * same sketch are the files hashed whole. Within one hash, files are looked up in a map ordered by
 * their bytes. The first file of a sketch is stored without being hashed, and stored() either
 * views the input or copies it, as the storage mode says.
 */
#include "identical_pictures.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

namespace toolkit::format {

PictureBytes IdenticalPictures::file(std::span<const uint8_t> data) {
    Alike& alike = pictures_[sketch(data)];
    // A sketch met for the first time keeps its file as the lone first one, with no hashing and no
    // full comparison.
    if (!alike.first) return alike.first = stored(data);
    // On the second file of a sketch, the lone first file is entered under its full hash before
    // the newcomer is looked up, so a newcomer equal to it finds it.
    if (alike.byHash.empty()) alike.sameAs(alike.first->bytes()) = alike.first;
    PictureBytes& known = alike.sameAs(data);
    // The map entry was just created empty, so these bytes are new and get their own stored file.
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
    // For example, a 100-byte file gives "100:" followed by its first 32 and its last 32 bytes. A
    // 10-byte file appends its whole 10 bytes twice, and an empty file gives "0:" alone.
    std::string key = std::to_string(file.size()) + ':';
    key.append(reinterpret_cast<const char*>(file.data()), n);
    key.append(reinterpret_cast<const char*>(file.data() + file.size() - n), n);
    return key;
}

bool IdenticalPictures::InByteOrder::operator()(std::span<const uint8_t> a,
                                                std::span<const uint8_t> b) const {
    // memcmp, not a loop a byte at a time: the same picture met again is
    // compared whole, twice, and the browser's build runs such loops slowly.
    const size_t common = std::min(a.size(), b.size());
    // memcmp is skipped when either span is empty, so it is never handed a zero count.
    const int order = common ? std::memcmp(a.data(), b.data(), common) : 0;
    // Equal leading bytes fall back to length, so a file that is a prefix of another sorts first.
    return order != 0 ? order < 0 : a.size() < b.size();
}

PictureBytes& IdenticalPictures::Alike::sameAs(std::span<const uint8_t> file) {
    const size_t hash =
        std::hash<std::string_view>{}({reinterpret_cast<const char*>(file.data()), file.size()});
    // operator[] creates an empty entry for bytes not met before. The caller sees a null
    // PictureBytes there and fills it.
    return byHash[hash][file];
}

} // namespace toolkit::format
