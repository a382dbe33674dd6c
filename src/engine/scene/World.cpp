/*
 * Holds the global lists of roots, live components and things waiting to be destroyed, and runs
 * component callbacks over them. Requests made during a frame are only noted; FinishFrame then
 * removes components, destroys objects and loads the pending scene, in that order. Entries other
 * than roots are held as `Ref` and tested for null at their turn, since their target may be gone
 * by then. Callbacks run through Guarded, so one that throws a standard exception does not stop
 * the rest.
 */
#include "engine/scene/World.h"

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/scene/ObjectTemplate.h"

namespace {

constexpr std::string_view SceneExtension = ".yaml";

struct WorldState {
    std::vector<SceneObject*> roots;
    // May hold components that are no longer live until FinishFrame sweeps them out, so callers
    // test `isLive` as well.
    std::vector<Ref<Component>> live;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::string sceneName;
    std::optional<std::string> pendingScene;
    int sceneLoadCount = 0;
};

// Never destroyed: at exit, objects that are left would otherwise outlive what their destructors need.
WorldState& worldState = *new WorldState;

std::string ScenesFolder() {
    return Resources::AssetsFolder() + "/Scenes/";
}

ObjectTemplate ReadScene(const std::string& inName) {
    const std::vector<std::string> names = World::SceneNames();
    const std::string fileName = inName + std::string(SceneExtension);
    // Only names found in the folder listing are read. An unknown name and a failed read end in
    // the same DataError, which LoadPendingScene catches.
    const bool isKnown = std::find(names.begin(), names.end(), inName) != names.end();
    const auto text = isKnown ? Files::Read(ScenesFolder() + fileName) : std::nullopt;
    if (!text) throw DataError("there is no scene '" + inName + "'");
    return ObjectTemplate::Parse(Value::FromYaml(*text, "Scenes/" + fileName), inName);
}

void CollectTree(SceneObject& inObject, std::vector<SceneObject*>& ioAll) {
    ioAll.push_back(&inObject);
    for (SceneObject* child : inObject.Children()) CollectTree(*child, ioAll);
}

std::vector<SceneObject*> AllObjects() {
    std::vector<SceneObject*> all;
    for (SceneObject* root : worldState.roots) CollectTree(*root, all);
    return all;
}

}  // namespace

void World::LoadScene(std::string inName) {
    // A later request in the same frame replaces an earlier one.
    worldState.pendingScene = std::move(inName);
}

const std::string& World::SceneName() {
    return worldState.sceneName;
}

int World::SceneLoadCount() {
    return worldState.sceneLoadCount;
}

std::vector<std::string> World::SceneNames() {
    std::vector<std::string> names;
    // "Level1.yaml" is listed as "Level1".
    for (const std::string& file : Files::List(ScenesFolder()))
        if (file.ends_with(SceneExtension)) names.push_back(file.substr(0, file.size() - SceneExtension.size()));
    return names;
}

const std::vector<SceneObject*>& World::Roots() {
    return worldState.roots;
}

std::vector<SceneObject*>& World::MutableRoots() {
    return worldState.roots;
}

size_t World::ObjectCount() {
    return AllObjects().size();
}

SceneObject* World::FindObject(std::string_view inName) {
    // Down each tree in turn, with no list of every object, and past what is hidden, below which nothing shows.
    const auto find = [&](auto& inSelf, SceneObject& inObject) -> SceneObject* {
        if (!inObject.IsShown()) return nullptr;
        if (inObject.name == inName) return &inObject;
        for (SceneObject* child : inObject.Children())
            if (SceneObject* found = inSelf(inSelf, *child)) return found;
        return nullptr;
    };
    for (SceneObject* root : worldState.roots)
        if (SceneObject* found = find(find, *root)) return found;
    return nullptr;
}

void World::Send(SceneObject& inObject, const std::function<void(Component&)>& inCall) {
    // The count is taken once, so components added by a call are not called this time. Indexing
    // stays valid if such an addition moves the vector's storage.
    for (size_t i = 0, count = inObject.components.size(); i < count && inObject.IsShown(); ++i)
        Guarded(*inObject.components[i], inCall);
}

void World::ReportFailure(Component& inComponent, const std::exception& inFailure) {
    const ComponentKind* kind = ComponentKind::Find(typeid(inComponent));
    Log::Error("{} on {}: {}", kind ? kind->name : "a component", inComponent.Object().Path(), inFailure.what());
}

void World::ListAsLive(Component& inComponent) {
    // A component that goes live repeatedly before its first frame may be queued more than once;
    // CallFirstFrames calls it once all the same.
    if (!inComponent.hadFirstFrame) worldState.awaitingFirstFrame.push_back(&inComponent);
    if (!std::exchange(inComponent.isListed, true)) worldState.live.push_back(&inComponent);
}

void World::CallFirstFrames() {
    auto& waiting = worldState.awaitingFirstFrame;
    // The size is read anew each time, so components that go live during these callbacks get their
    // first frame in the same pass.
    for (size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i];
        if (component && component->isLive && !std::exchange(component->hadFirstFrame, true))
            Guarded(*component, [](Component& inNew) { inNew.OnFirstFrame(); });
    }
    waiting.clear();
}

void World::CallLive(void (Component::*inCallback)()) {
    // Components listed during the loop wait for the next call, and none is called before its
    // first frame.
    for (size_t i = 0, count = worldState.live.size(); i < count; ++i)
        if (Component* component = worldState.live[i]; component && component->isLive && component->hadFirstFrame)
            Guarded(*component, std::mem_fn(inCallback));
}

void World::CallAppPause(bool inPaused) {
    // Walks a copy, because a callback may make other components live and so grow the list. Unlike
    // CallLive, it does not wait for the first frame.
    for (Component* component : std::vector(worldState.live))
        if (component && component->isLive)
            Guarded(*component, [=](Component& inLive) { inLive.OnAppPause(inPaused); });
}

void World::QueueDestruction(SceneObject& inObject) {
    worldState.doomedObjects.push_back(&inObject);
}

void World::QueueRemoval(Component& inComponent) {
    worldState.doomedComponents.push_back(&inComponent);
}

void World::DestroyNow(const std::vector<SceneObject*>& inObjects) {
    // Everything hears of its end before anything is freed, so that the callbacks may still use each other.
    for (SceneObject* object : inObjects) object->Hide();
    for (SceneObject* object : inObjects)
        for (Component* component : object->ComponentsInTree(true))
            Guarded(*component, [](Component& inDoomed) { inDoomed.OnDestroy(); });

    // Collected after the OnDestroy calls, so objects they created below a doomed one are
    // destroyed too.
    std::vector<SceneObject*> doomed;
    for (SceneObject* object : inObjects) {
        object->Unlink();
        CollectTree(*object, doomed);
    }
    // References to the whole group are cleared before the first delete, so no destructor reaches
    // a freed neighbour through one.
    for (SceneObject* object : doomed) {
        object->ClearReferences();
        for (const auto& component : object->components) component->ClearReferences();
    }
    // Children are plain pointers that a parent does not free, hence the flat list; components go
    // with their object.
    for (SceneObject* object : doomed) delete object;
}

void World::RemoveNow(Component& inComponent) {
    inComponent.SetEnabled(false);
    Guarded(inComponent, [](Component& inDoomed) { inDoomed.OnDestroy(); });
    // Frees the component, so `inComponent` must not be used after this.
    std::erase_if(inComponent.Object().components, [&](const auto& inOwned) { return inOwned.get() == &inComponent; });
}

void World::FinishFrame() {
    // Taking the queue out first leaves requests made by these callbacks for the next frame.
    // Something queued twice may be gone by its second turn, hence the null test.
    for (Component* component : std::exchange(worldState.doomedComponents, {}))
        if (component) RemoveNow(*component);
    for (SceneObject* object : std::exchange(worldState.doomedObjects, {}))
        if (object) DestroyNow({object});
    if (worldState.pendingScene) LoadPendingScene();

    std::erase_if(worldState.live, [](Component* inComponent) {
        // Clearing the flag lets ListAsLive enter the component again later.
        if (inComponent && !inComponent->isLive) inComponent->isListed = false;
        return !inComponent || !inComponent->isLive;
    });
}

void World::LoadPendingScene() {
    // Emptied before loading, so a scene requested meanwhile is kept for the next frame.
    const std::string name = *std::exchange(worldState.pendingScene, {});
    try {
        // Read and parsed before anything is destroyed, so a failure here leaves the current scene
        // standing.
        const ObjectTemplate scene = ReadScene(name);
        std::vector<SceneObject*> leaving = worldState.roots;
        std::erase_if(leaving, [](SceneObject* inRoot) { return inRoot->isKept; });
        DestroyNow(leaving);

        // Set before the objects are made, so code that runs during their creation sees the new
        // scene's name and count.
        worldState.sceneName = name;
        ++worldState.sceneLoadCount;
        scene.InstantiateChildren();
    } catch (const DataError& failure) {
        Log::Error("{}", failure.what());
    }
}

// Repeats because OnDestroy callbacks may create new roots. Each round passes a copy, as
// DestroyNow unlinks from the list itself.
void World::Clear() {
    while (!worldState.roots.empty()) DestroyNow(std::vector(worldState.roots));
    // Drops pending requests too, but the load count carries on.
    worldState = {.sceneLoadCount = worldState.sceneLoadCount};
}
