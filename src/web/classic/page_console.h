#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "console/display.h"
#include "console/keyboard.h"
#include "console/pager.h"
#include "console/screen.h"

namespace quillons {

// The page's classic view as the program's display: it hands each frame to the page.
class PageDisplay : public Display {
 public:
  explicit PageDisplay(const Screen& screen) : screen_(screen) {}
  // Hands the frame over and lets the browser paint it before the program goes on.
  void present() override;
  // Hands the frame over without waiting.
  void show() const;

 private:
  const Screen& screen_;
};

// The keyboard of the page's classic view. Before it waits it hands the current frame to the page;
// it waits for a key by awaiting the page's next key event, so the program uses no processor time
// meanwhile. Keys typed while the program is busy stay queued in the page.
class PageKeyboard : public Keyboard {
 public:
  explicit PageKeyboard(const PageDisplay& display) : display_(display) {}

  std::string nextKey() override;
  void pause(std::chrono::milliseconds duration) override;

 private:
  const PageDisplay& display_;
};

// README.DOC, the one text the program names, built into the module, in the page's own scrollable
// pager over the screen; returns when the reader closes it (Escape, q, or reading on past the end).
class PagePager : public Pager {
 public:
  explicit PagePager(const PageDisplay& display) : display_(display) {}
  void show(std::string_view name) override;

 private:
  const PageDisplay& display_;
};

}  // namespace quillons
