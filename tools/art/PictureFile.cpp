/*
 * Turns an Image in memory into a PNG or JPEG file. write picks the encoder from the path's
 * ending, and both encoders first refuse an empty image and create the parent folder. Each then
 * hands the image's own pixel memory to its library, so both rely on Rgba being four bytes in R,
 * G, B, A order. Failures in the folder or library calls they check are logged and come back as
 * false.
 */
#include "tools/art/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace qm::art {

namespace {

// A bare file name such as "a.png" has an empty parent, so nothing is created and ec stays clear.
// Folders that already exist are no error either.
bool make_parent(const std::string& path) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) {
        Log::error("cannot make the folder of '" + path + "': " + ec.message());
        return false;
    }
    return true;
}

// The size test comes first because s.size() - tail.size() is unsigned and would wrap for a short
// path.
bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool PictureFile::write_png(const std::string& path, const Image& image) {
    if (image.empty() || !make_parent(path)) return false;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        Log::error("cannot write '" + path + "'");
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One test covers both failures, since info also stays null when png could not be made.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        Log::error("cannot start a PNG for '" + path + "'");
        return false;
    }
    // Built before the setjmp because a long jump does not run destructors of objects made after
    // it.
    std::vector<png_bytep> rows(static_cast<size_t>(image.height()));
    // libpng reports its errors by a long jump back here; nothing with a destructor lives
    // between the setjmp and the calls below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Log::error("PNG error while writing '" + path + "'");
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // libpng's row type is not const, hence the cast; the rows point straight into the image and
    // nothing is copied.
    auto* base = const_cast<Rgba*>(image.pixels().data());
    for (int y = 0; y < image.height(); ++y)
        rows[static_cast<size_t>(y)] = reinterpret_cast<png_bytep>(base + static_cast<size_t>(y) * image.width());
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool PictureFile::write_jpeg(const std::string& path, const Image& image, int quality) {
    if (image.empty() || !make_parent(path)) return false;
    // The surface borrows the pixels, so image must outlive it, and SDL_FreeSurface leaves them
    // alone. The pitch is width * 4 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(image.pixels().data()), image.width(), image.height(), 32, image.width() * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::error("cannot make a picture for '" + path + "': " + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SaveJPG(surface, path.c_str(), quality) == 0;
    SDL_FreeSurface(surface);
    if (!ok) Log::error("cannot write '" + path + "': " + IMG_GetError());
    return ok;
}

bool PictureFile::write(const std::string& path, const Image& image) {
    if (ends_with(path, ".jpeg") || ends_with(path, ".jpg")) return write_jpeg(path, image);
    return write_png(path, image);
}

}  // namespace qm::art
