#pragma once

#include "app/app.h"

namespace quillons {

// The start sequence: command line, usage screen or colour scheme, title screen, fixed texts,
// the catalogue, and the ENTER prompt. Goes on to the menu, or ends after the usage screen.
Step startUp(App& app);

}  // namespace quillons
