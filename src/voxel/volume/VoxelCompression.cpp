/*
 * Packs a voxel grid into a GZip stream and unpacks it again, six bytes a voxel. The grid's size
 * is not part of the data, so the caller has to supply the same one for both directions. Compress
 * and Decompress walk the cells with the same ForEachCell, and their loops must change together.
 */
#include "voxel/volume/VoxelCompression.h"

#include <zlib.h>

#include <stdexcept>
#include <string>

namespace Tesselo::VoxelCompression {
namespace {

constexpr int GzipWindowBits = MAX_WBITS + 16;  // the 16 asks zlib for the GZip wrapper
constexpr int MemoryLevel = 8;

void Connect(z_stream& ioStream, std::span<const std::uint8_t> inSource, std::span<std::uint8_t> outDest) {
    ioStream.next_in = const_cast<Bytef*>(inSource.data());
    ioStream.avail_in = static_cast<uInt>(inSource.size());
    ioStream.next_out = outDest.data();
    ioStream.avail_out = static_cast<uInt>(outDest.size());
}

}  // namespace

std::vector<std::uint8_t> Compress(const VoxelArray& inVoxels, TesseloPoint inSize) {
    if (inVoxels.size() != inSize.Count()) throw std::runtime_error("The voxels do not match the frame's size");

    std::vector<std::uint8_t> payload;
    payload.reserve(inVoxels.size() * Voxel::BYTE_SIZE);
    // ForEachCell runs z innermost while the array runs x fastest, so stored order differs from
    // memory order: in a 2x1x2 grid, cell (0,0,1) is stored second but has index 2.
    inSize.ForEachCell([&](TesseloPoint inCell) {
        for (const std::uint8_t byte : inVoxels[inSize.IndexOf(inCell)].ToBytes()) payload.push_back(byte);
    });

    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("The voxel compressor could not start");
    // deflateBound gives room for the whole result, so a single deflate call with Z_FINISH can
    // complete.
    std::vector<std::uint8_t> packed(deflateBound(&stream, payload.size()));
    Connect(stream, payload, packed);
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    // Ends the stream before the result is tested, so its state is released on failure too.
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("The voxels could not be compressed");
    return packed;
}

VoxelArray Decompress(std::span<const std::uint8_t> inBytes, TesseloPoint inSize) {
    // With one spare byte a stream of the right length is read to its check values, and a longer one fills the buffer.
    std::vector<std::uint8_t> payload(inSize.Count() * Voxel::BYTE_SIZE + 1);

    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw std::runtime_error("The voxel reader could not start");
    Connect(stream, inBytes, payload);
    const int result = inflate(&stream, Z_NO_FLUSH);
    // Z_OK with room left in the buffer means the input ran out before the stream's end, which
    // counts as damage.
    const bool isSound = result == Z_STREAM_END || (result == Z_OK && stream.avail_out == 0);
    const std::string reason = stream.msg ? stream.msg : "the data ends too soon";
    inflateEnd(&stream);
    if (!isSound) throw std::runtime_error("Damaged voxel data: " + reason);

    VoxelArray voxels(inSize.Count());
    std::span<const std::uint8_t> rest = payload;
    inSize.ForEachCell([&](TesseloPoint inCell) {
        voxels[inSize.IndexOf(inCell)] = Voxel::FromBytes(rest.first(Voxel::BYTE_SIZE));
        rest = rest.subspan(Voxel::BYTE_SIZE);
    });
    return voxels;
}

}  // namespace Tesselo::VoxelCompression
