/*
 * Pins down the stored forms of voxel data and the grid helpers that work on flat voxel arrays.
 * Frames are compressed and read back, with the raw bytes checked by inflating them through zlib
 * directly, so that a matching mistake in writer and reader cannot hide. Key lists are checked
 * byte by byte, then cut short and garbled. Most voxel tests use arrays whose values equal their
 * indices, which shows where each voxel ended up.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "voxel/model/KeyListFormat.h"
#include "voxel/volume/Helper.h"
#include "voxel/volume/VoxelCompression.h"

namespace {

using Tesselo::VoxelArray;
using Tesselo::VoxelCompression::Compress;
using Tesselo::VoxelCompression::Decompress;
using Bytes = std::vector<uint8_t>;

/// Voxel i has the value i, and every state occurs.
VoxelArray NumberedVoxels(size_t inCount) {
    // The counter is a single byte, so inCount must not exceed 255.
    VoxelArray voxels(inCount);
    for (uint8_t i = 0; i < inCount; ++i) voxels[i] = {Tesselo::VoxelState((i + 1) % 3), i, {255, 0, 7, i}};
    return voxels;
}

Bytes Gunzip(Bytes inPacked) {
    Bytes plain(256);
    z_stream stream{inPacked.data(), uInt(inPacked.size()), 0, plain.data(), uInt(plain.size())};
    // Adding 16 to the window bits makes zlib accept a gzip wrapper only. Z_FINISH expects the
    // whole output in one call, so the plain data must fit the 256 bytes above.
    inflateInit2(&stream, MAX_WBITS + 16);
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    plain.resize(stream.total_out);
    inflateEnd(&stream);
    return plain;
}

TEST(StoredFrame, IsGzipOfSixBytesAVoxelWithZInnermost) {
    const Bytes packed = Compress(NumberedVoxels(4), {2, 1, 2});
    // Each record is state, value and four colour bytes. Memory runs along x first, so the file
    // holds voxels 0, 2, 1, 3: both z cells of x = 0, then those of x = 1.
    EXPECT_EQ(Gunzip(packed), (Bytes{1, 0, 255, 0, 7, 0, 0, 2, 255, 0, 7, 2, 2, 1, 255, 0, 7, 1, 1, 3, 255, 0, 7, 3}));
    EXPECT_EQ(Decompress(packed, {2, 1, 2}), NumberedVoxels(4));
}

TEST(StoredFrame, PadsShortDataAndIgnoresSurplus) {
    const Bytes packed = Compress(NumberedVoxels(3), {1, 1, 3});
    VoxelArray padded = NumberedVoxels(3);
    // The cells that the data does not reach come back as default voxels.
    padded.resize(5);
    EXPECT_EQ(Decompress(packed, {1, 1, 5}), padded);
    EXPECT_EQ(Decompress(packed, {1, 1, 2}), NumberedVoxels(2));
}

TEST(StoredFrame, RefusesDamagedStreams) {
    const Bytes packed = Compress(NumberedVoxels(8), {2, 2, 2});
    Bytes badCheck = packed;
    // A gzip stream ends in four checksum bytes and four length bytes, so this flips a bit of the
    // checksum. The third case below cuts into the length.
    badCheck.end()[-8] ^= 1;
    for (const Bytes& damaged : {Bytes{1, 2, 3}, badCheck, Bytes(packed.begin(), packed.end() - 3)})
        EXPECT_THROW(Decompress(damaged, {2, 2, 2}), std::runtime_error);
}

TEST(KeyListFormat, WritesTheRecordsWithTheListsSpareCapacity) {
    using namespace std::string_literals;
    // Five keys are written into an array of eight, the three spare slots giving the 12 zero
    // bytes. The last key shows the little-endian order, 4 3 2 1. Escapes are octal, so \10 is 8.
    const std::vector keys{1, 2, 3, 4, 0x01020304};
    const std::string bytes = KeyListFormat::Write(keys);

    EXPECT_TRUE(bytes.starts_with("\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0\4\1\0\0\0\x7e"s));
    EXPECT_TRUE(bytes.ends_with("\3\0\0\0\6_items\5_size\10_version\7\0\0\10\10\10"s + "\11\2\0\0\0\5\0\0\0\5\0\0\0"s +
                                "\17\2\0\0\0\10\0\0\0\10\1\0\0\0\2\0\0\0\3\0\0\0\4\0\0\0\4\3\2\1"s +
                                std::string(12, 0) + "\13"));
    EXPECT_EQ(KeyListFormat::Read(bytes), keys);
    // An empty list reads back as an empty list, which differs from the missing value a failed
    // read gives.
    EXPECT_EQ(KeyListFormat::Read(KeyListFormat::Write({})), std::vector<int>{});
}

TEST(KeyListFormat, NeverReadsMoreKeysThanTheFileHolds) {
    const std::string bytes = KeyListFormat::Write(std::vector{1, 2, 3, 4, 5});
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(KeyListFormat::Read(std::string(bytes, 0, length))) << length;

    for (size_t at = 0; at < bytes.size(); ++at) {
        for (const char value : {'\x07', '\x7f', '\xff'}) {
            std::string garbled = bytes;
            garbled[at] = value;
            // A garbled file may still be read, but the count must stay within the eight stored
            // slots: 7 in place of the count 5 would fit, 255 would not.
            EXPECT_LE(KeyListFormat::Read(garbled).value_or(std::vector<int>{}).size(), 8u) << at;
        }
    }
}

TEST(VoxelHelper, TurnsGridsAQuarter) {
    const Tesselo::TesseloPoint size{2, 3, 4}, from{0, 1, 3};
    const struct {
        void (*rotate)(VoxelArray&, Tesselo::TesseloPoint);
        Tesselo::TesseloPoint newSize, to;
    } cases[] = {
        {Tesselo::Helper::RotateVoxelArrayX, {2, 4, 3}, {0, 0, 1}},
        {Tesselo::Helper::RotateVoxelArrayY, {4, 3, 2}, {3, 1, 1}},
        {Tesselo::Helper::RotateVoxelArrayZ, {3, 2, 4}, {1, 1, 3}},
    };
    // The rotation gets the old size, and the result must be indexed with the new one. About y,
    // for example, x becomes z = 3 and z becomes 2 - 1 - 0 = 1.
    for (const auto& [rotate, newSize, to] : cases) {
        VoxelArray voxels = NumberedVoxels(size.Count());
        rotate(voxels, size);
        EXPECT_EQ(voxels[newSize.IndexOf(to)].Value, size.IndexOf(from));
    }
}

TEST(VoxelHelper, CopiesTheActiveVoxelsOfABoxThatFitBothGrids) {
    const VoxelArray source = NumberedVoxels(7);  // 0, 3 and 6 are active
    VoxelArray dest(4);
    // The source corners come reversed, and cell 2 maps to cell 1 of dest. Cells 2 and 4 are not
    // active and are skipped, 3 lands on 2, and 6 would land on 5, past the end.
    Tesselo::Helper::CopyVoxelsInBox(source, dest, {8, 0, 0, 2, 0, 0}, {1, 0, 0, 3, 0, 0}, {7, 1, 1}, {4, 1, 1}, true);
    EXPECT_EQ(dest, (VoxelArray{{}, {}, source[3], {}}));
}

}  // namespace
