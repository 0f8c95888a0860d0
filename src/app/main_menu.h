#pragma once

#include "app/app.h"

namespace quillons {

// Draws the menu and waits for a choice: the instructions, either calculation, or the farewell.
Step runMainMenu(App& app);

}  // namespace quillons
