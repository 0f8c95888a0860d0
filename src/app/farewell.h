#pragma once

#include "app/app.h"

namespace quillons {

// The farewell line at the top of a cleared light-grey-on-black screen; the program ends.
Step sayFarewell(App& app);

}  // namespace quillons
