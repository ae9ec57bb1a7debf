// The picture files of one description, so that identical files read as one
// shared file, which the window then decodes once.
#pragma once

#include "description.h"
#include "description_reader.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <unordered_map>

namespace toolkit::format {

class IdenticalPictures {
  public:
    // Stored as the description's reader was asked to store its pictures.
    explicit IdenticalPictures(PictureStorage storage) : storage_(storage) {}

    // The file already met with these very bytes, or else a new one. The
    // bytes must outlive this.
    PictureBytes file(std::span<const uint8_t> data);

  private:
    PictureBytes stored(std::span<const uint8_t> file) const;

    // A file's size with up to 32 bytes from each end.
    static std::string sketch(std::span<const uint8_t> file);

    struct InByteOrder {
        bool operator()(std::span<const uint8_t> a, std::span<const uint8_t> b) const;
    };

    // Files of one sketch. A file met alone is never read whole. Once a
    // second comes, each is hashed whole once, and compared byte for byte
    // only with files of its hash; those are kept in the order of their
    // bytes, so that even files made to collide cost a comparison per
    // halving, never one with every earlier file.
    struct Alike {
        PictureBytes first;
        std::unordered_map<size_t, std::map<std::span<const uint8_t>, PictureBytes, InByteOrder>>
            byHash;

        PictureBytes& sameAs(std::span<const uint8_t> file);
    };

    PictureStorage storage_;
    std::unordered_map<std::string, Alike> pictures_;
};

} // namespace toolkit::format
