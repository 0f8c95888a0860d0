#pragma once

#include "app/app.h"

namespace quillons {

// The instructions page: M shows README.DOC, Q goes back to the menu.
Step showInstructions(App& app);

// A notice on how to come back, then README.DOC in the system pager; then the instructions again.
Step showReadme(App& app);

}  // namespace quillons
