/*
 * Keeps a tree of objects in which links, local transforms and shown flags must change together.
 * Placement setters write the local transform and mark the subtree stale, and WorldMatrix
 * recomputes when asked. Components are attached silently and woken later by Awaken, so a cloned
 * tree is complete before its callbacks run. Destruction is only queued here and carried out when
 * the world finishes its frame.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/TreeSearch.h"
#include "engine/scene/World.h"

namespace {

/// An axis that is scaled to nothing has no inverse; it keeps the numerator.
Vec3 DivideScale(Vec3 inValue, const Vec3& inScale) {
    // (6, 4, 5) divided by (2, 0, 1) gives (3, 4, 5).
    for (int axis = 0; axis < 3; ++axis)
        if (inScale[axis] != 0) inValue[axis] /= inScale[axis];
    return inValue;
}

}  // namespace

Mat4 Transform::ToMatrix() const {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns of the rotation makes a point be scaled first, then turned, then moved.
    // ToLocalPoint undoes these steps in reverse.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

SceneObject& SceneObject::Create(std::string inName, SceneObject* inParent) {
    auto* object = new SceneObject;
    object->name = std::move(inName);
    object->parent = inParent;
    // An object made below a hidden parent starts hidden although it is active itself.
    if (inParent) object->layer = inParent->layer, object->isShown = inParent->isShown;
    (inParent ? inParent->children : World::MutableRoots()).push_back(object);
    return *object;
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Clone(SceneObject* inParent) const {
    struct CopiedComponent {
        const ComponentKind* kind;
        Component *original, *copy;
    };
    ObjectCopies copies;
    std::vector<CopiedComponent> copied;

    const auto copyTree = [&](auto& inSelf, const SceneObject& inOriginal, SceneObject* inCopyParent) -> SceneObject& {
        // Copied before Create, which may append to this very list: cloning an object below itself
        // would otherwise go on to copy the copy.
        const std::vector<SceneObject*> originalChildren = inOriginal.children;
        SceneObject& copy = Create(inOriginal.name, inCopyParent);
        copy.layer = inOriginal.layer;
        copy.local = inOriginal.local;
        // No component is attached yet, so this sets the flags without running a callback.
        copy.SetActive(inOriginal.isActive);
        copies.Add(&inOriginal, &copy);
        for (const auto& original : inOriginal.components) {
            const ComponentKind* kind = ComponentKind::Find(typeid(*original));
            // Components whose kind is not found are left out of the copy.
            if (!kind) continue;
            copy.Attach(kind->make());
            copied.push_back({kind, original.get(), copy.components.back().get()});
            copied.back().copy->isEnabled = original->isEnabled;
            copies.Add(original.get(), copied.back().copy);
        }
        for (const SceneObject* child : originalChildren) inSelf(inSelf, *child, &copy);
        return copy;
    };
    SceneObject& root = copyTree(copyTree, *this, inParent);

    // Fields wait for a second pass, when `copies` pairs every copied object and component,
    // including those further down the tree. Both field lists come from one kind, so their indexes
    // match.
    for (const auto& [kind, original, copy] : copied) {
        const auto from = kind->FieldsOf(*original), to = kind->FieldsOf(*copy);
        for (size_t i = 0; i < from.size(); ++i) from[i].copy(from[i].address, to[i].address, copies);
    }
    Awaken(root.ComponentsInTree(true));
    return root;
}

void SceneObject::Destroy() {
    World::QueueDestruction(*this);
}

void SceneObject::KeepAcrossScenes() {
    // The mark goes on the root because a scene load looks at roots alone.
    Root().isKept = true;
}

void SceneObject::SetActive(bool inActive) {
    isActive = inActive;
    UpdateShown();
}

void SceneObject::UpdateShown() {
    // An inactive child is skipped below, since its subtree is hidden already and stays so
    // whatever its parent does.
    const bool shouldShow = isActive && (!parent || parent->isShown);
    if (shouldShow == isShown) return;

    // The whole tree changes before any callback runs, so that each sees the final state.
    std::vector<Component*> affected;
    const auto mark = [&](auto& inSelf, SceneObject& ioObject) -> void {
        ioObject.isShown = shouldShow;
        for (const auto& component : ioObject.components) affected.push_back(component.get());
        for (SceneObject* child : ioObject.children)
            if (child->isActive) inSelf(inSelf, *child);
    };
    mark(mark, *this);

    if (!shouldShow)
        for (Component* component : affected) component->StopAllRoutines();
    for (Component* component : affected) component->UpdateLiveness();
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

void SceneObject::Unlink() {
    // Needs the old `parent` still in place, so SetParent calls this before it assigns the new
    // one.
    std::erase(parent ? parent->children : World::MutableRoots(), this);
}

void SceneObject::SetParent(SceneObject* inParent, bool inKeepWorld) {
    if (inParent == parent) return;
    // Starts at the new parent itself, so an object cannot become its own parent either. It throws
    // before anything has changed.
    for (const SceneObject* ancestor = inParent; ancestor; ancestor = ancestor->parent)
        if (ancestor == this) throw std::logic_error(name + " cannot be put below itself");

    // Read before relinking, because all three are worked out through the current parent.
    const Transform before{Position(), Rotation(), WorldScale()};
    Unlink();
    parent = inParent;
    isKept = false;
    (parent ? parent->children : World::MutableRoots()).push_back(this);
    // Needed even when the local transform stays as it is, since a new parent gives it another
    // world matrix.
    MarkMoved();
    if (inKeepWorld) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        // A world scale of 6 below a parent scaled by 2 becomes a local scale of 3.
        SetLocalScale(parent ? DivideScale(before.scale, parent->WorldScale()) : before.scale);
    }
    // Comes last, so that callbacks find the new parent and placement.
    UpdateShown();
}

SceneObject* SceneObject::Find(std::string_view inPath) const {
    return FindNearest(*this, inPath, [](const SceneObject& inObject, std::vector<SceneObject*>& ioQueue) {
        ioQueue.insert(ioQueue.end(), inObject.children.begin(), inObject.children.end());
    });
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::MarkMoved() {
    if (isWorldStale) return;  // then so is everything below
    isWorldStale = true;
    for (SceneObject* child : children) child->MarkMoved();
}

void SceneObject::SetLocal(const Transform& inLocal) {
    local = inLocal;
    MarkMoved();
}

void SceneObject::SetLocalPosition(const Vec3& inPosition) {
    local.position = inPosition;
    MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& inRotation) {
    local.rotation = inRotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(const Vec3& inScale) {
    local.scale = inScale;
    MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
    // Asking the parent first refreshes all ancestors, so a fresh object never lies below a stale
    // one. MarkMoved relies on this when it stops early.
    if (isWorldStale) {
        world = parent ? parent->WorldMatrix() * local.ToMatrix() : local.ToMatrix();
        isWorldStale = false;
    }
    return world;
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * local.rotation : local.rotation;
}

// Multiplies axis by axis and takes no account of rotations.
Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * local.scale : local.scale;
}

void SceneObject::SetPosition(const Vec3& inPosition) {
    SetLocalPosition(parent ? parent->ToLocalPoint(inPosition) : inPosition);
}

void SceneObject::SetRotation(const Quat& inRotation) {
    // The conjugate of a unit quaternion is its inverse, which takes the parent's rotation off the
    // front. Normalizing keeps rounding errors from piling up.
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * inRotation) : inRotation);
}

void SceneObject::LookAt(const Vec3& inPoint) {
    const Vec3 direction = Normalized(inPoint - Position());
    if (direction != Vec3{0}) SetRotation(LookRotation(direction));
}

Vec3 SceneObject::ToWorldPoint(const Vec3& inLocalPoint) const {
    return WorldMatrix() * Vec4(inLocalPoint, 1);
}

Vec3 SceneObject::ToLocalPoint(const Vec3& inWorldPoint) const {
    // Goes through the ancestors from the root down instead of inverting a matrix, so an axis
    // scaled to zero causes no division by zero. At position 10 with scale 2 and no rotation, 16
    // becomes 3.
    const Vec3 inParentSpace = parent ? parent->ToLocalPoint(inWorldPoint) : inWorldPoint;
    return DivideScale(glm::conjugate(local.rotation) * (inParentSpace - local.position), local.scale);
}

void SceneObject::Attach(Component* inComponent) {
    inComponent->object = this;
    components.emplace_back(inComponent);
}

void SceneObject::Awaken(const std::vector<Component*>& inComponents) {
    // Each pass finishes before the next, so every OnCreate has run before any liveness changes. A
    // component whose OnCreate throws a standard exception is still marked as created.
    for (Component* component : inComponents) World::Guarded(*component, [](Component& inNew) { inNew.OnCreate(); });
    for (Component* component : inComponents) component->isCreated = true;
    for (Component* component : inComponents) component->UpdateLiveness();
}

std::vector<Component*> SceneObject::ComponentsInTree(bool inHiddenToo) const {
    std::vector<Component*> all;
    // Lists an object's components before those of its children. The flag is tested on descendants
    // only, so the starting object counts even when inactive.
    const auto collect = [&](auto& inSelf, const SceneObject& inObject) -> void {
        for (const auto& component : inObject.components) all.push_back(component.get());
        for (const SceneObject* child : inObject.children)
            if (inHiddenToo || child->isActive) inSelf(inSelf, *child);
    };
    collect(collect, *this);
    return all;
}
