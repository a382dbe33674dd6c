#pragma once

#include <functional>

class UICustomButton;
class UIDialog;

/// Makes a slot show one of the dialog service's info cards for as long as it is held.
void ShowCardWhileHeld(UICustomButton& ioButton, std::function<void(UIDialog&)> inShowCard);
