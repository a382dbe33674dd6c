/*
 * Keeps a registry of component classes and uses it to set component fields from template data.
 * Registering a class enters it by name and by C++ type; FieldsOf climbs from a class to its bases
 * through the type table, and Configure matches the keys of a map against the resulting list. The
 * reference helpers turn a path in a field value into a scene object, and an original into its
 * copy.
 */
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace {

struct KindRegistry {
    std::map<std::string_view, ComponentKind> byName;
    std::unordered_map<std::type_index, const ComponentKind*> byType;

    // Built on first use, because classes register from static initialisers in several source
    // files, whose relative order is not fixed.
    static KindRegistry& Instance() {
        static KindRegistry registry;
        return registry;
    }
};

}  // namespace

bool ComponentKind::Add(const ComponentKind& inKind) {
    KindRegistry& registry = KindRegistry::Instance();
    std::string_view name = inKind.name;
    // For "ui::Button" the last colon is at 3, so 4 characters go and "Button" stays. Without a
    // colon, npos + 1 wraps to 0 and nothing is removed.
    name.remove_prefix(name.rfind(':') + 1);  // templates leave out the namespace
    // Nodes of a std::map never move, so the pointer kept by type survives later registrations.
    registry.byType[*inKind.type] = &(registry.byName[name] = inKind);
    return true;
}

const ComponentKind* ComponentKind::Find(std::string_view inName) {
    const auto& kinds = KindRegistry::Instance().byName;
    const auto found = kinds.find(inName);
    return found == kinds.end() ? nullptr : &found->second;
}

const ComponentKind* ComponentKind::Find(const std::type_info& inType) {
    const auto& kinds = KindRegistry::Instance().byType;
    const auto found = kinds.find(inType);
    return found == kinds.end() ? nullptr : found->second;
}

std::vector<ComponentField> ComponentKind::FieldsOf(Component& inComponent) const {
    std::vector<ComponentField> fields;
    // Ends at the first base that is not registered. Own fields precede inherited ones, so
    // Configure prefers the derived field when names coincide.
    for (const ComponentKind* kind = this; kind; kind = Find(*kind->base)) kind->listOwnFields(inComponent, fields);
    return fields;
}

void ComponentKind::Configure(Component& ioComponent, const Value& inFields) const {
    if (inFields.AsMap().empty()) return;
    const std::vector<ComponentField> fields = FieldsOf(ioComponent);
    for (const Value& item : inFields.items) {
        const auto field = std::find_if(fields.begin(), fields.end(),
                                        [&](const ComponentField& inField) { return item.key == inField.name; });
        // Inside the loop, so that one bad item does not keep the later ones from being set.
        try {
            if (field != fields.end())
                field->read(item, field->address, {.origin = &ioComponent.Object()});
            else if (item.key == "enabled")
                ioComponent.SetEnabled(ValueAs<bool>(item));
            else
                item.Fail(fmt::format("{} has no field '{}'", name, item.key));
        } catch (const DataError& failure) {
            Log::Error("{}", failure.what());
        }
    }
}

Referable* ObjectCopies::CopyOf(const Referable* inOriginal) const {
    for (const auto& [original, copy] : pairs)
        if (original == inOriginal) return copy;
    return nullptr;
}

SceneObject* ResolveReference(const Value& inValue, const ReadContext& inContext) {
    const std::string& path = inValue.AsText();
    if (path.empty()) return nullptr;
    if (path == ".") return inContext.origin;
    if (path == ".." && inContext.origin) return inContext.origin->Parent();

    // Widens the search one ancestor at a time, so the match in the closest enclosing subtree
    // wins; a scope's own name counts only after the objects below it.
    for (SceneObject* scope = inContext.origin; scope; scope = scope->Parent()) {
        if (SceneObject* found = scope->Find(path)) return found;
        if (scope->name == path) return scope;
    }
    inValue.Fail("no object '" + path + "' to refer to");
}
