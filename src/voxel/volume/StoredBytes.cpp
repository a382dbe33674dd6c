/*
 * Converts StoredBytes to and from template text, two hexadecimal digits a byte: "0aff" is read as
 * 10 and 255 and written back the same.
 */
#include "voxel/volume/StoredBytes.h"

#include <fmt/format.h>

#include <charconv>

void Codec<Tesselo::StoredBytes>::Read(const Value& inValue, Tesselo::StoredBytes& outField, const ReadContext&) {
    const std::string& text = inValue.AsText();
    if (text.size() % 2 != 0) inValue.Fail("expected two hexadecimal digits for each byte");

    std::vector<std::uint8_t> bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = text.data() + 2 * i;
        // Both digits must be consumed, since from_chars alone would accept "4g" after reading the
        // 4.
        if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2)
            inValue.Fail("expected hexadecimal digits");
    }
    outField.bytes = std::move(bytes);
}

Value Codec<Tesselo::StoredBytes>::Write(const Tesselo::StoredBytes& inField) {
    return Value::Of(Value::Kind::Text, fmt::format("{:02x}", fmt::join(inField.bytes, "")));
}
