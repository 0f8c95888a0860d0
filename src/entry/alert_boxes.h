#pragma once

#include "entry/entry_screen.h"

namespace quillons {

// The two alert boxes of job entry. Each waits for ENTER, then stands the empty entry box again.
void showFrequencyRangeBox(const EntryContext& context);
// For the connector k (1-7) just typed, whose maximum frequency is below the job's.
void showConnectorFrequencyBox(const EntryContext& context, int k);

}  // namespace quillons
