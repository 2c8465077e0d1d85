/*
 * Lets vorbisfile read from a block of memory as if it were a file. open() registers three
 * callbacks that move cursor_ over the borrowed bytes, then notes the format; read() and seek()
 * work on the opened stream. The callbacks keep cursor_ between 0 and size_.
 */
#include "engine/audio/OggDecoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace qm {

size_t OggDecoder::read_bytes(void* into, size_t size, size_t count, void* self) {
    auto* d = static_cast<OggDecoder*>(self);
    if (size == 0) return 0;
    // Hands out whole items only, as fread does: with 10 bytes left, a request for three items of
    // 4 bytes gets two.
    const size_t items = std::min(count, (d->size_ - d->cursor_) / size);
    std::memcpy(into, d->bytes_ + d->cursor_, items * size);
    d->cursor_ += items * size;
    return items;
}

int OggDecoder::seek_bytes(void* self, ogg_int64_t offset, int whence) {
    auto* d = static_cast<OggDecoder*>(self);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(d->cursor_);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(d->size_);
    const ogg_int64_t to = base + offset;
    // The position just past the last byte is allowed, as in a file; a refused seek leaves the
    // cursor alone.
    if (to < 0 || to > static_cast<ogg_int64_t>(d->size_)) return -1;
    d->cursor_ = static_cast<size_t>(to);
    return 0;
}

long OggDecoder::tell_bytes(void* self) { return static_cast<long>(static_cast<OggDecoder*>(self)->cursor_); }

std::unique_ptr<OggDecoder> OggDecoder::open(const unsigned char* bytes, size_t size) {
    std::unique_ptr<OggDecoder> d(new OggDecoder());
    d->bytes_ = bytes;
    d->size_ = size;
    // There is no close callback, because the bytes belong to the caller.
    const ov_callbacks callbacks{&OggDecoder::read_bytes, &OggDecoder::seek_bytes, nullptr, &OggDecoder::tell_bytes};
    if (ov_open_callbacks(d.get(), &d->file_, nullptr, 0, callbacks) != 0) return nullptr;
    // Set only after a successful open, so the destructor never clears a file that was not opened.
    d->opened_ = true;
    const vorbis_info* info = ov_info(&d->file_, -1);
    if (!info) return nullptr;
    d->channels_ = info->channels;
    d->mix_rate_ = static_cast<int>(info->rate);
    const ogg_int64_t total = ov_pcm_total(&d->file_, -1);
    d->frame_count_ = total > 0 ? total : -1;
    return d;
}

OggDecoder::~OggDecoder() {
    if (opened_) ov_clear(&file_);
}

// ov_read() may deliver less than asked, so this loops until `max_frames` are there or the sound
// ends. It counts in bytes: 4096 bytes of stereo are 1024 frames.
int OggDecoder::read(int16_t* out, int max_frames) {
    const int big_endian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    const int frame_bytes = channels_ * static_cast<int>(sizeof(int16_t));
    int done = 0;
    while (done < max_frames) {
        int section = 0;
        const long got = ov_read(&file_, reinterpret_cast<char*>(out + static_cast<ptrdiff_t>(done) * channels_),
                                 (max_frames - done) * frame_bytes, big_endian, 2, 1, &section);
        if (got == OV_HOLE) continue;  // a gap in the data: read on after it
        if (got <= 0) break;
        // A chained file may switch to another layout; we stop where the first one ends.
        const vorbis_info* now = ov_info(&file_, section);
        // Samples of the other layout may already lie in `out`, but `done` does not count them.
        if (!now || now->channels != channels_ || now->rate != mix_rate_) break;
        done += static_cast<int>(got / frame_bytes);
    }
    return done;
}

// A negative frame seeks to the start.
bool OggDecoder::seek(int64_t frame) { return ov_pcm_seek(&file_, std::max<int64_t>(frame, 0)) == 0; }

}  // namespace qm
