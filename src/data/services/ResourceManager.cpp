/*
 * Hands out effects, colliders, accessories and clips through one cache each, and moves a clip's
 * events between memory and its JSON action file. Every cached load goes through LoadOnce with the
 * folder of its kind, so a name is looked up on disk at its first request alone. Reading and
 * writing action files bypass those caches and build the same resource name, so a saved file is
 * found again by LoadAnimEvent.
 */
#include "data/services/ResourceManager.h"

#include "actors/events/AnimEvent.h"
#include "data/dialog/UIDialog.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/World.h"

namespace {

// Keeps the events' order and their string parameter; nothing else of a ClipEvent reaches the
// file.
SaveEventData ConvertAnimEvent(const std::vector<ClipEvent>& inAnimEvent) {
    SaveEventData data;
    for (const ClipEvent& event : inAnimEvent) data.events.push_back(event.stringParameter);
    return data;
}

/// One event to a line, as the shipped files are laid out, so that saving a clip unchanged changes no byte.
std::string ActionFileText(const SaveEventData& inData) {
    // Without this case an empty list would still get the line break before its closing bracket.
    if (inData.events.empty()) return "{\n  \"events\": []\n}\n";
    std::string text = "{\n  \"events\": [";
    // The address comparison tells the first event, which gets no comma before it, even when a
    // later one has equal text.
    for (const std::string& event : inData.events)
        text += (&event == inData.events.data() ? "\n    " : ",\n    ") + WriteValue(event).ToJson();
    return text + "\n  ]\n}\n";
}

}  // namespace

const ObjectTemplate* ResourceManager::LoadEffect(const std::string& inEffectName) {
    return LoadOnce<ObjectTemplate>(effectDic, "Effect/", inEffectName);
}

const ObjectTemplate* ResourceManager::LoadAttackPrefab(const std::string& inAttackColliderName) {
    return LoadOnce<ObjectTemplate>(attackDic, "Collider/", inAttackColliderName);
}

const ObjectTemplate* ResourceManager::LoadAccPrefab(const std::string& inAccName) {
    // The folder is empty, so the name has to be the whole resource path.
    return LoadOnce<ObjectTemplate>(accDic, "", inAccName);
}

AnimationClip* ResourceManager::LoadAnimClip(const std::string& inPath) {
    return LoadOnce<AnimationClip>(animClipDic, AnimClipFolder, inPath);
}

SaveEventData ResourceManager::LoadAnimEvent(const std::string& inFileName) const {
    const auto text = Resources::LoadText(AnimEventFolder + inFileName);
    try {
        // A missing text falls through to the empty result below, without an error.
        if (text) return FromJson<SaveEventData>(*text);
    } catch (const DataError& failure) {
        Log::Error("{}{}: {}", AnimEventFolder, inFileName, failure.what());
    }
    return {};
}

void ResourceManager::SaveAnimEvent(const std::string& inActionName, const AnimationClip& animClip) const {
    const std::string resource = AnimEventFolder + inActionName;
    // An existing file is overwritten where it lies; a new one goes under the assets folder, so
    // "Slash" becomes /Resources/AnimEvent/Slash.txt there.
    const std::string file =
        Resources::Locate(resource, ".txt").value_or(Resources::AssetsFolder() + "/Resources/" + resource + ".txt");
    if (!Files::Write(file, ActionFileText(ConvertAnimEvent(animClip.events)))) {
        Log::Error("Could not write {}", file);
        UIDialog::Instance().ShowSlideMessage(inActionName + " 액션파일 을 저장하지 못했습니다");
        return;
    }
    // Reached after a successful write only, when the set of resource files may have grown.
    Resources::Rescan();
    UIDialog::Instance().ShowSlideMessage(inActionName + " 액션파일 이 저장되었습니다");
}

void ResourceManager::LoadScene(const std::string& inSceneName) const {
    World::LoadScene(inSceneName);
}
