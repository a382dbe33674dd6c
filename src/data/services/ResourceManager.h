#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Log.h"

class ObjectTemplate;
struct AnimationClip;
struct SaveEventData;

/// Loads resources by path and changes scenes. What is missing is logged and comes back as null.
class ResourceManager {
public:
    static constexpr const char* AnimEventFolder = "AnimEvent/";
    static constexpr const char* AnimClipFolder = "AnimationClip/";

    /// For any kind with a static Load: ObjectTemplate, AnimationClip, AudioClip, StateGraph.
    template <class T>
    auto LoadReource(const std::string& inPath) const {
        auto resource = T::Load(inPath);
        if (!resource) ReportMissing(inPath);
        return resource;
    }

    /// The same through a cache by name, which remembers a failure too.
    template <class T, class Cache>
    auto LoadOnce(Cache& ioCache, const char* inFolder, const std::string& inName) const {
        const auto [entry, isNew] = ioCache.try_emplace(inName);
        if (isNew) entry->second = LoadReource<T>(inFolder + inName);
        return entry->second;
    }

    static void ReportMissing(const std::string& inPath) { Log::Missing("파일 로드 실패 - {}", inPath); }

    // Each name is looked for once; a failure is remembered too.
    const ObjectTemplate* LoadEffect(const std::string& inEffectName);
    const ObjectTemplate* LoadAttackPrefab(const std::string& inAttackColliderName);
    const ObjectTemplate* LoadAccPrefab(const std::string& inAccName);
    AnimationClip* LoadAnimClip(const std::string& inPath);

    /// Empty for a clip without an action file; empty with a logged error for a broken one.
    SaveEventData LoadAnimEvent(const std::string& inFileName) const;
    /// Writes the clip's events as its action file, and says in a banner how that went.
    void SaveAnimEvent(const std::string& inActionName, const AnimationClip& animClip) const;

    void LoadScene(const std::string& inSceneName) const;

private:
    using Templates = std::unordered_map<std::string, const ObjectTemplate*>;

    Templates effectDic;
    Templates attackDic;
    Templates accDic;
    std::unordered_map<std::string, AnimationClip*> animClipDic;
};
