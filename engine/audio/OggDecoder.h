#pragma once
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace qm {

// Reads Ogg Vorbis sound from bytes held in memory, as 16-bit interleaved samples. Long
// sounds (music) stay compressed in memory and each play decodes its own way through them.
class OggDecoder {
public:
    // Null when the bytes are not Ogg Vorbis. The bytes must outlive the decoder.
    static std::unique_ptr<OggDecoder> open(const unsigned char* bytes, size_t size);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    int get_channels() const { return channels_; }
    int get_mix_rate() const { return mix_rate_; }
    // Frames in the whole sound; -1 when the file does not say.
    int64_t get_frame_count() const { return frame_count_; }

    // Up to `max_frames` frames into `out`; fewer only at the end (0 there) or where the
    // file is damaged beyond reading on.
    int read(int16_t* out, int max_frames);
    bool seek(int64_t frame);

private:
    OggDecoder() = default;

    static size_t read_bytes(void* into, size_t size, size_t count, void* self);
    static int seek_bytes(void* self, ogg_int64_t offset, int whence);
    static long tell_bytes(void* self);

    OggVorbis_File file_{};
    bool opened_ = false;
    const unsigned char* bytes_ = nullptr;
    size_t size_ = 0;
    size_t cursor_ = 0;
    int channels_ = 0;
    int mix_rate_ = 0;
    int64_t frame_count_ = -1;
};

}  // namespace qm
