#pragma once
#include <string>

#include "tools/art/Image.h"

namespace qm::art {

// Writes pictures to disk: PNG through libpng, JPEG (the two photographic transition masks)
// through SDL_image. Folders on the way are made. False with a logged line on failure.
class PictureFile {
public:
    static bool write_png(const std::string& path, const Image& image);
    static bool write_jpeg(const std::string& path, const Image& image, int quality = 92);
    // By the file's extension: ".jpeg" or ".jpg" as JPEG, anything else as PNG.
    static bool write(const std::string& path, const Image& image);
};

}  // namespace qm::art
