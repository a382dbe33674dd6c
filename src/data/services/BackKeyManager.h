#pragma once

#include <vector>

#include "data/Singleton.h"

/// A window that the back key can reach. Only components implement it.
class IBackKeyPopUp {
public:
    virtual ~IBackKeyPopUp() = default;
    virtual void BackKeyResponse() = 0;
    /// A box of the layer above every scene, drawn over the scene's own windows.
    virtual bool IsOverTheScene() const { return false; }
};

/// Sends the back key to the window that was opened last. Every scene starts with an empty stack.
class BackKeyManager final : public Singleton<BackKeyManager> {
public:
    void OnFrame() override;

    /// A window pushed twice has to be removed twice. A scene's window that opens while a box lies over the scene goes
    /// under that box, as it is drawn: the box answers the back key first.
    void PushPopup(IBackKeyPopUp* backKeyObject);
    void RemovePopup(IBackKeyPopUp* backKeyObject);
    void BackKeyResponse();

private:
    std::vector<Ref<Component>> popups;  // bottom first

    COMPONENT(BackKeyManager, Component)
};
