#pragma once

#include "engine/scene/LiveList.h"

/// Lets keys stand in for a finger on the touchable widget of its object, unless something covers that widget.
/// `keys` hold its middle. The four directions hold it off the middle by `reach`, as on a stick.
class KeyTouch final : public Component {
public:
    static LiveList<KeyTouch>& All();

    void OnEnable() override { All().Add(*this); }
    /// A button needs a fresh stroke; a stick is taken up again whenever a direction is held.
    bool WantsToPress() const;
    /// From the middle, in screen points; nothing while no key is held.
    std::optional<Vec2> HeldOffset() const;

private:
    std::vector<std::string> keys;
    std::vector<std::string> up, down, left, right;
    float reach = 80;

    COMPONENT(KeyTouch, Component, keys, up, down, left, right, reach)
};
