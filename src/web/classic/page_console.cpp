/*
 * Connects the program's display, keyboard and pager to the page's script through small JavaScript
 * bridge functions. The synchronous ones return at once; the asynchronous ones suspend the program
 * until the page's promise settles. A call that may wait first hands over the current frame, so
 * the page has the program's latest output meanwhile.
 */
#include "web/classic/page_console.h"

#include <emscripten.h>

#include <string_view>

#include "web/classic/browser_keys.h"
#include "web/classic/readme_text.h"
#include "web/classic/screen_frame.h"

namespace quillons {
namespace {

// The page's side of the bridge lives in Module.classic (classic.js).
EM_JS(void, pagePresent,
      (const std::uint32_t* cells, int cursorRow, int cursorColumn, int cursorVisible,
       int firstScanLine, int lastScanLine, int border),
      {
        Module.classic.present(HEAPU32.subarray(cells >> 2, (cells >> 2) + 2000), cursorRow,
                               cursorColumn, cursorVisible, firstScanLine, lastScanLine, border);
      });

EM_JS(int, pageTakeKey, (), { return Module.classic.takeKey(); });

EM_ASYNC_JS(int, pageAwaitKey, (), { return await Module.classic.awaitKey(); });

EM_ASYNC_JS(void, pageSleep, (int milliseconds), { await Module.classic.sleep(milliseconds); });

EM_ASYNC_JS(void, pageAwaitPaint, (), { await Module.classic.afterPaint(); });

EM_ASYNC_JS(void, pageShowReadme, (const char* text, int length),
            { await Module.classic.showReadme(UTF8ToString(text, length)); });

constexpr int noKey = -1;

}  // namespace

void PageDisplay::show() const {
  const ScreenFrame frame = frameOf(screen_);
  // The script gets a view into the module's memory, not a copy, and frame is a local, so the
  // cells must be used or copied before this call returns.
  pagePresent(frame.cells.data(), frame.cursorRow, frame.cursorColumn, frame.cursorVisible ? 1 : 0,
              frame.firstScanLine, frame.lastScanLine, frame.border);
}

std::string PageKeyboard::nextKey() {
  display_.show();
  // A queued key is taken without suspending; only noKey leads to the await. A number that
  // programKeyOf rejects, such as 3, sends the loop round again.
  for (;;) {
    int code = pageTakeKey();
    if (code == noKey) code = pageAwaitKey();
    if (auto key = programKeyOf(code)) return *key;
  }
}

void PageKeyboard::pause(std::chrono::milliseconds duration) {
  display_.show();
  pageSleep(static_cast<int>(duration.count()));
}

void PageDisplay::present() {
  show();
  pageAwaitPaint();
}

void PagePager::show(std::string_view) {
  display_.show();
  const std::string_view text = readmeText();
  pageShowReadme(text.data(), static_cast<int>(text.size()));
}

}  // namespace quillons
