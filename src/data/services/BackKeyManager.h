#pragma once

#include <vector>

#include "data/Singleton.h"

/// A window that the back key can reach. Only components implement it.
class IBackKeyPopUp {
public:
    virtual ~IBackKeyPopUp() = default;
    virtual void BackKeyResponse() = 0;
};

/// Sends the back key to the window that was opened last. Every scene starts with an empty stack.
class BackKeyManager final : public Singleton<BackKeyManager> {
public:
    void OnFrame() override;

    /// A window pushed twice has to be removed twice.
    void PushPopup(IBackKeyPopUp* backKeyObject);
    void RemovePopup(IBackKeyPopUp* backKeyObject);
    void BackKeyResponse();

private:
    std::vector<Ref<Component>> popups;  // bottom first

    COMPONENT(BackKeyManager, Component)
};
