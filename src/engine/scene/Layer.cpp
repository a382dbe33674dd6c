/*
 * Reads the layer names and their contacts from the Layers resource on first use, then answers
 * lookups from that table. A layer is its position in the file, which is also its bit in a
 * LayerMask, so reordering the file renumbers the layers.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Resources.h"

namespace {

// One for each bit of LayerMask.
constexpr size_t MostLayers = 32;

struct LayerTable {
    std::vector<std::string> names;
    std::array<LayerMask, MostLayers> contacts;

    static const LayerTable& Instance() {
        static const LayerTable table = Read(Resources::LoadYaml("Layers").value_or(Value{}));
        return table;
    }

    static LayerTable Read(const Value& inFile) {
        LayerTable table;
        if (inFile.AsMap().size() > MostLayers) inFile.Fail("too many layers");
        for (const Value& row : inFile.items) table.names.push_back(row.key);
        // A second pass, since a row may name a layer that is listed further down.
        for (size_t index = 0; index < inFile.items.size(); ++index) {
            for (const Value& name : inFile.items[index].AsList()) {
                const Layer other = table.Find(name);
                table.contacts[index].bits |= LayerMask::Of(other).bits;
                // Contacts go both ways, so one mention is enough: if row 1 lists layer 3,
                // contacts[1] gains bit 3 (value 8) and contacts[3] gains bit 1 (value 2).
                table.contacts[size_t(other.index)].bits |= 1u << index;
            }
        }
        return table;
    }

    Layer Find(const Value& inName) const {
        const auto found = std::find(names.begin(), names.end(), inName.AsText());
        if (found == names.end()) inName.Fail("unknown layer '" + inName.text + "'");
        return {int(found - names.begin())};
    }
};

}  // namespace

Layer Layer::Named(std::string_view inName) {
    return LayerTable::Instance().Find(Value::Of(Value::Kind::Text, std::string(inName)));
}

bool Layer::Touches(Layer inOther) const {
    return LayerTable::Instance().contacts[size_t(index)].Has(inOther);
}

void Codec<Layer>::Read(const Value& inValue, Layer& outField, const ReadContext&) {
    outField = LayerTable::Instance().Find(inValue);
}

void Codec<LayerMask>::Read(const Value& inValue, LayerMask& outField, const ReadContext&) {
    if (inValue.kind == Value::Kind::Text) {
        // "All" has its special meaning only as a single text; inside a list it is looked up as a
        // layer name.
        outField = inValue.text == "All" ? LayerMask::All() : LayerMask::Of(ValueAs<Layer>(inValue));
        return;
    }
    outField = {};
    for (const Value& name : inValue.AsList()) outField = outField | LayerMask::Of(ValueAs<Layer>(name));
}
