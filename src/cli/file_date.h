#pragma once

#include <string>

namespace quillons {

// The date a written file states, in UTC (2026-12-21T12:00:00Z): now, or the whole seconds since
// 1970 of SOURCE_DATE_EPOCH where it is set, so that a build or a test writes the same bytes every
// time. Refuses, with InputError, a SOURCE_DATE_EPOCH that is not such a number.
std::string fileDate();

}  // namespace quillons
