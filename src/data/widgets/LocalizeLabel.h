#pragma once

#include "data/GameDefine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentKind.h"

class Label;

/// Gives the Label on its object a text of the Localize table. A text that the layout holds counts as Korean.
class LocalizeLabel final : public Component {
public:
    void OnEnable() override;
    void ChangeLocale(GameDefine::Locale inLocale);

    int localizeID = 0;

private:
    Routine Cor_AwaitStartUp();

    Ref<Label> localLabel;
    GameDefine::Locale curLocale = GameDefine::Locale::KR;

    COMPONENT(LocalizeLabel, Component, localizeID, localLabel, curLocale)
};
