/*
 * Writes and reads a list of integers as a serialized .NET List of Int32. The stream is a fixed
 * opening, the count and version, then the array record with its unused capacity, and an end mark.
 * Write and Read share ListOpening, so a file whose opening differs in a single byte is refused.
 * The Take helpers consume the view from the front, which makes the order of the calls the order
 * of the format.
 */
#include "voxel/model/KeyListFormat.h"

#include <algorithm>
#include <bit>

namespace KeyListFormat {
namespace {

enum RecordType : char { Header = 0, SystemClass = 4, MemberReference = 9, MessageEnd = 11, PrimitiveArray = 15 };
enum BinaryType : char { PrimitiveMember = 0, PrimitiveArrayMember = 7 };

constexpr char Int32Type = 8;
constexpr std::size_t IntBytes = 4;
constexpr std::size_t FirstCapacity = 4;
constexpr std::int32_t ListId = 1;
constexpr std::int32_t ItemsId = 2;
constexpr std::string_view ListClassName =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
static_assert(ListClassName.size() < 128, "a longer string needs a second length byte");

void PutInt(std::string& ioBytes, std::int32_t inValue) {
    // Lowest byte first: 258 is stored as 2, 1, 0, 0.
    for (std::size_t i = 0; i < IntBytes; ++i) ioBytes += static_cast<char>(inValue >> (8 * i));
}

void PutString(std::string& ioBytes, std::string_view inText) {
    ioBytes += static_cast<char>(inText.size());
    ioBytes += inText;
}

/// Everything up to the list's `_size`; the same in every file.
std::string ListOpening() {
    std::string bytes{Header};
    for (const std::int32_t value : {ListId, -1, 1, 0}) PutInt(bytes, value);  // root, header id, version 1.0

    bytes += SystemClass;
    PutInt(bytes, ListId);
    PutString(bytes, ListClassName);
    PutInt(bytes, 3);
    for (const char* member : {"_items", "_size", "_version"}) PutString(bytes, member);
    // The kinds of the three members come first, then the element type of each in the same order.
    bytes += {PrimitiveArrayMember, PrimitiveMember, PrimitiveMember, Int32Type, Int32Type, Int32Type};

    // The value of `_items` is only a reference; the array itself follows after the class record
    // under the same id.
    bytes += MemberReference;
    PutInt(bytes, ItemsId);
    return bytes;
}

// The view moves on only after a match.
bool TakeBytes(std::string_view& ioRest, std::string_view inExpected) {
    if (!ioRest.starts_with(inExpected)) return false;
    ioRest.remove_prefix(inExpected.size());
    return true;
}

bool TakeByte(std::string_view& ioRest, char inExpected) {
    return TakeBytes(ioRest, {&inExpected, 1});
}

bool TakeInt(std::string_view& ioRest, std::int32_t& outValue) {
    if (ioRest.size() < IntBytes) return false;
    std::uint32_t value = 0;
    // The byte is made unsigned before it is widened; a negative char would otherwise set all the
    // higher bits too.
    for (std::size_t i = 0; i < IntBytes; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(ioRest[i])} << (8 * i);
    ioRest.remove_prefix(IntBytes);
    outValue = static_cast<std::int32_t>(value);
    return true;
}

}  // namespace

std::string Write(std::span<const std::int32_t> inKeys) {
    const auto count = static_cast<std::int32_t>(inKeys.size());
    // Capacity grows as 4, 8, 16 and so on: 3 keys give 4, 5 give 8, 8 stay at 8, and none give 0.
    const std::size_t capacity = inKeys.empty() ? 0 : std::max(FirstCapacity, std::bit_ceil(inKeys.size()));

    std::string bytes = ListOpening();
    PutInt(bytes, count);
    PutInt(bytes, count);  // `_version`: one change for each key appended

    bytes += PrimitiveArray;
    PutInt(bytes, ItemsId);
    PutInt(bytes, static_cast<std::int32_t>(capacity));
    bytes += Int32Type;
    for (const std::int32_t key : inKeys) PutInt(bytes, key);
    // Unused slots are written as zeros: 5 keys at capacity 8 leave 3 slots, or 12 bytes.
    bytes.append((capacity - inKeys.size()) * IntBytes, '\0');

    bytes += MessageEnd;
    return bytes;
}

std::optional<std::vector<std::int32_t>> Read(std::string_view inBytes) {
    std::int32_t count = 0, version = 0, arrayId = 0, capacity = 0;
    const bool isKeyList = TakeBytes(inBytes, ListOpening()) && TakeInt(inBytes, count) && TakeInt(inBytes, version) &&
                           TakeByte(inBytes, PrimitiveArray) && TakeInt(inBytes, arrayId) && arrayId == ItemsId &&
                           TakeInt(inBytes, capacity) && TakeByte(inBytes, Int32Type);
    // As count is not negative here, a negative capacity also fails the second comparison, so the
    // cast below gets no negative number.
    if (!isKeyList || count < 0 || count > capacity) return std::nullopt;

    const std::size_t arrayBytes = static_cast<std::size_t>(capacity) * IntBytes;
    // One byte must follow the array for the end mark, hence `<=`. This check comes before the
    // keys are allocated, and ensures that each TakeInt below finds its four bytes.
    if (inBytes.size() <= arrayBytes || inBytes[arrayBytes] != MessageEnd) return std::nullopt;

    std::vector<std::int32_t> keys(count);
    for (std::int32_t& key : keys) TakeInt(inBytes, key);
    return keys;
}

}  // namespace KeyListFormat
