#pragma once

#include <string>

#include "calc/cable_set.h"
#include "requests/link_arguments.h"
#include "requests/table_output.h"
#include "web/page_model.h"

namespace quillons {

// The range of the Link view's "Frequency range", as the fields hold it: --from, --to and
// --points of `quillons link`, and --log.
struct PageLinkRange {
  std::string from;
  std::string to;
  std::string points;
  bool logarithmic = false;
};

// The link across the range as `quillons link ... --from F1 --to F2 --points N --format json`
// writes it. A refusal is {"refusal"} in the tool's words and where it stands for the page to
// word it: {"field": "from"|"to"|"points", "kind"} for a range field (kind as refusalKind gives
// it, or "below-from" for a To below From), or {"frequencyMhz", "segment", "reason"} (reason as
// linkJson gives it) or {"frequencyMhz", "loss"} for a part without a value at that frequency, or
// {"reason": "field"} for a field of the link itself, which the page words field by field.
std::string linkSweepJson(const CableSet& cables, const LinkArguments& arguments,
                          const PageLinkRange& range);

// The same as `quillons link ... --format csv|json` writes it across the range; empty for a
// refused link.
std::string linkSweepDownload(const CableSet& cables, const LinkArguments& arguments,
                              const PageLinkRange& range, Format format);

// The link's chart across the range as `quillons link ... --format svg` draws it, in the page's
// proportions and scheme (view), with the pointer's layer to set into the page or, as a file, the
// XML declaration. Empty for a refused link.
std::string linkSweepSvg(const CableSet& cables, const LinkArguments& arguments,
                         const PageLinkRange& range, const PageChartView& view);

}  // namespace quillons
