#pragma once

#include "app/app.h"

namespace quillons {

// The start sequence: command line, usage screen or colour scheme, title screen, fixed texts,
// the catalogue, and the ENTER prompt. Goes on to the menu, or ends after the usage screen.
// main answers --version before there is a program; here it would be colour text like any other.
Step startUp(App& app);

}  // namespace quillons
