#pragma once

#include <string>

#include "data/GameDefine.h"

class Label;
class Sprite;

// A card's template may leave any of its widgets out.

void FillLabel(Label* ioLabel, std::string inText);
void FillSprite(Sprite* ioSprite, std::string inName);
/// Hidden for no buff.
void FillBuffIcon(Sprite* ioIcon, GameDefine::Buff inBuff);
