/*
 * Parses YAML into template trees and builds scene objects from them. Parsing starts from a copy
 * of the template named by "use", lays the map's own keys over it and applies the "set" overrides
 * last. Instantiating takes three passes over the whole tree: Build makes objects and components,
 * Configure sets their fields, and Awaken comes last. The order lets a field refer to an object
 * anywhere in the new tree, and has fields set before components are awakened.
 */
#include "engine/scene/ObjectTemplate.h"

#include "engine/core/ResourceCache.h"
#include "engine/scene/TreeSearch.h"

const ObjectTemplate* ObjectTemplate::Load(std::string_view inPath) {
    static ResourceCache<ObjectTemplate> cache(".yaml");
    return cache.Load(inPath);
}

ObjectTemplate ObjectTemplate::Parse(const Value& inValue, std::string inName) {
    ObjectTemplate result;
    if (const Value* used = inValue.Find("use")) {
        const auto* base = ValueAs<const ObjectTemplate*>(*used);
        if (!base) used->Fail("'use' names no template");
        // A full copy, so that the changes applied below do not reach the cached template, which
        // others share.
        result = *base;
    }
    // Children are parsed with an empty name and so keep the one from their base; a "name" key,
    // applied next, overrides either.
    if (!inName.empty()) result.name = std::move(inName);
    result.Apply(inValue);
    return result;
}

void ObjectTemplate::Apply(const Value& inValue) {
    for (const Value& item : inValue.AsMap()) {
        if (item.key == "name") {
            name = item.AsText();
        } else if (item.key == "layer") {
            layer = ValueAs<Layer>(item);
        } else if (item.key == "active") {
            ReadValue(item, isActive);
        } else if (item.key == "position") {
            ReadValue(item, transform.position);
        } else if (item.key == "rotation") {
            transform.rotation = Euler(ValueAs<Vec3>(item));
        } else if (item.key == "scale") {
            ReadValue(item, transform.scale);
        } else if (item.key == "with") {
            ApplyComponents(item);
        } else if (item.key == "children") {
            // Appended after the children taken over from the base; to change one of those, "set"
            // is needed.
            for (const Value& child : item.AsList()) children.push_back(Parse(child, {}));
        } else if (item.key != "use" && item.key != "set") {
            item.Fail("unknown key '" + item.key + "'");
        }
    }
    // Handled after the loop, so that overrides reach children added by the same map, wherever
    // "set" stands in it.
    if (const Value* overrides = inValue.Find("set")) {
        for (const Value& item : overrides->AsMap()) {
            ObjectTemplate* target = Find(item.key);
            if (!target) item.Fail("no object '" + item.key + "' to override");
            if (item.Find("use")) item.Fail("an override cannot use another template");
            target->Apply(item);
        }
    }
}

void ObjectTemplate::ApplyComponents(const Value& inWith) {
    for (const Value& item : inWith.AsMap()) {
        const ComponentKind* kind = ComponentKind::Find(item.key);
        // An abstract class is registered with a null make and is refused here, because Build
        // calls make unchecked.
        if (!kind || !kind->make) item.Fail("unknown component '" + item.key + "'");
        // A component taken over from the base gets further fields instead of a second instance,
        // so a template holds at most one setting per kind.
        auto setting = std::find_if(components.begin(), components.end(),
                                    [&](const ComponentSetting& inSetting) { return inSetting.kind == kind; });
        if (setting == components.end()) setting = components.insert(setting, {kind, {}});
        for (const Value& field : item.AsMap()) setting->fields.Set(field.key, field);
    }
}

ObjectTemplate* ObjectTemplate::Find(std::string_view inPath) {
    // The shared search works on const nodes. The cast only gives back write access to children of
    // this template, which is itself not const here.
    return FindNearest(*this, inPath, [](const ObjectTemplate& inNode, std::vector<ObjectTemplate*>& ioQueue) {
        for (const ObjectTemplate& child : inNode.children) ioQueue.push_back(const_cast<ObjectTemplate*>(&child));
    });
}

SceneObject& ObjectTemplate::Build(SceneObject* inParent) const {
    SceneObject& object = SceneObject::Create(name, inParent);
    if (layer) object.layer = *layer;
    object.SetLocal(transform);
    object.SetActive(isActive);
    for (const ComponentSetting& setting : components) object.Attach(setting.kind->make());
    for (const ObjectTemplate& child : children) child.Build(&object);
    return object;
}

// Pairs settings with components, and child templates with child objects, by index alone. It
// therefore needs the tree just as Build left it, with nothing added, removed or reordered in
// between.
void ObjectTemplate::Configure(SceneObject& ioObject) const {
    for (size_t i = 0; i < components.size(); ++i)
        components[i].kind->Configure(*ioObject.components[i], components[i].fields);
    for (size_t i = 0; i < children.size(); ++i) children[i].Configure(*ioObject.children[i]);
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* inParent) const {
    SceneObject& object = Build(inParent);
    Configure(object);
    SceneObject::Awaken(object.ComponentsInTree(true));
    return object;
}

SceneObject& ObjectTemplate::Instantiate(const Vec3& inPosition, const Quat& inRotation) const {
    SceneObject& object = Build(nullptr);
    // Overwrites the position and rotation that Build took from the template, but keeps the
    // template's scale.
    object.SetLocal({inPosition, inRotation, transform.scale});
    Configure(object);
    SceneObject::Awaken(object.ComponentsInTree(true));
    return object;
}

void ObjectTemplate::InstantiateChildren() const {
    if (!components.empty()) Log::Error("{}: the root of a scene cannot have components", name);
    // The root is only a temporary parent: it lets a single Configure resolve references between
    // the future roots while they still share an ancestor.
    SceneObject& holder = Build(nullptr);
    Configure(holder);

    // Copied, since detaching the roots changes the holder's own list during the walk.
    const std::vector<SceneObject*> roots = holder.children;
    std::vector<Component*> all;
    for (SceneObject* root : roots) {
        root->SetParent(nullptr, false);
        for (Component* component : root->ComponentsInTree(true)) all.push_back(component);
    }
    // Only after all roots are detached, or they would be destroyed along with it. Awakening waits
    // until the components of every root are gathered, so none wakes while another root is still
    // attached to the holder.
    holder.Destroy();
    SceneObject::Awaken(all);
}

void Codec<const ObjectTemplate*>::Read(const Value& inValue, const ObjectTemplate*& outField, const ReadContext&) {
    outField = ObjectTemplate::Load(inValue.AsText());
    // An empty path is a valid way to leave the field null; only a path that leads to no template
    // is an error.
    if (!outField && !inValue.text.empty())
        inValue.Fail("the template '" + inValue.text + "' is missing, broken or uses itself");
}
