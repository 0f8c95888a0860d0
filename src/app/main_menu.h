#pragma once

#include "app/app.h"

namespace quillons {

// Draws the menu and waits for a choice: the instructions, either calculation, or the farewell.
Step runMainMenu(App& app);

// The farewell line at the top of a cleared light-grey-on-black screen; the program ends.
Step sayFarewell(App& app);

}  // namespace quillons
