#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;
struct TRelic;

/// Describes a relic.
class UIRelicInform final : public Component {
public:
    void SetRelicInform(int inRelicID);
    /// Without a row the card stays as it is.
    void SetRelicInform(const TRelic* inRelicTable);

    const TRelic* relicTable = nullptr;

private:
    Ref<Sprite> relicImg;
    Ref<Label> relicTitle, relicDesc;

    COMPONENT(UIRelicInform, Component, relicImg, relicTitle, relicDesc)
};
