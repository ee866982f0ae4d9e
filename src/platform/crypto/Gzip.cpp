/*
 * Compresses and expands whole strings in gzip format with zlib. Both directions set up a stream
 * and hand it to one loop, which gathers the output chunk by chunk.
 */
#include "platform/crypto/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

/// Adding 16 to the window size selects the gzip wrapper.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
constexpr std::size_t kChunk = 16 * 1024;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

std::optional<std::string> Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input,
                                std::size_t limit) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    char chunk[kChunk];
    int status = Z_OK;
    // Z_OK means there is more to do. Input that is cut short ends the loop as well: zlib can make
    // no progress and returns Z_BUF_ERROR, which gives nothing below.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = step(&stream, flush);
        output.append(chunk, sizeof chunk - stream.avail_out);
        // Checked after each chunk, so a small input that expands hugely is dropped at most 16 KiB
        // past the limit.
        if (output.size() > limit) return std::nullopt;
    }
    return status == Z_STREAM_END ? std::optional(std::move(output)) : std::nullopt;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kDefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY)) {
        throw std::bad_alloc();
    }
    // Made only after the set-up succeeded; it frees zlib's state on every way out.
    const StreamEnd end(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, bytes, std::string::npos).value();
}

std::optional<std::string> Gunzip(std::string_view input, std::size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow)) throw std::bad_alloc();
    const StreamEnd end(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, input, limit);
}

}  // namespace platform
