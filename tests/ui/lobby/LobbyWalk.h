#pragma once

#include <vector>

/// A stop on a walk through every lobby screen and window: its name, and the commands that reach it from the stop
/// before.
struct LobbyStop {
    const char* screen;
    const char* reach;
};

/// From the lobby's menu, with its buttons shown, of an account that has had its first scenes and help pages and holds
/// gems for a level bought, to the options' languages; the options window outlives the lobby.
inline const std::vector<LobbyStop>& LobbyWalk() {
    static const std::vector<LobbyStop> stops = {
        {"menu", "wait 1"},
        {"dungeon", "tap DungeonButton; until shown EnterButton; wait 1"},
        {"growth stats", "tap ShowButton; wait 1"},
        {"weapon card", "tap DisableButton; press WeaponCard; wait 0.5"},
        {"weapons", "release; tap WeaponChangeButton; wait 1"},
        {"skills", "key Escape; until shown SkillChangeButton; tap SkillChangeButton; wait 1"},
        {"skill card", "press SkillSlot1; wait 0.5"},
        {"skill collection", "release; wait 2; tap CollectionButton; until shown CollectionClose; wait 1"},
        // The back key shuts the collection, the next one leaves the skill view: the dungeon view takes touches again.
        {"dungeon after the skill collection",
         "key Escape; until gone CollectionClose; key Escape; until shown EnterButton; wait 1"},
        {"dungeon's next stage", "tap StageUpButton; wait 0.5; tap StageDownButton; wait 0.5"},
        {"level-up", "key Escape; until shown BuildUpButton; tap BuildUpButton; until shown CraftButton; wait 1"},
        {"level bought", "tap 001/StoneButton; wait 1.5"},
        {"story book", "wait 4; tap StoryBookButton; until shown StoryClose; tap 0002; wait 1"},
        {"skins",
         "tap StoryClose; tap LobbyButton; until shown ModelButton; tap ModelButton; until shown CustomButton; wait 1"},
        {"motions", "tap MotionButton; wait 1"},
        {"part editor", "tap CustomButton; wait 1"},
        {"part editor's colours", "tap ColorsButton; wait 1"},
        {"accessories", "tap CloseColorsButton; wait 1; tap BuildBackButton; wait 1; tap AccessoryTab; wait 1"},
        {"shop", "tap AccShopButton; until shown AccTabButton; wait 1"},
        {"shop's gems", "tap StoneTabButton; wait 1"},
        {"shop's cubes", "tap CubeTabButton; wait 1"},
        {"shop's tickets", "tap TicketTabButton; wait 1"},
        {"shop's deals", "tap AdTabButton; wait 1"},
        {"shop's packs", "tap PackageTabButton; wait 1"},
        {"options", "tap CloseButton; key Escape; until shown OptionButton; tap OptionButton; wait 1"},
        {"languages", "tap LanguageButton; wait 1"},
    };
    return stops;
}
