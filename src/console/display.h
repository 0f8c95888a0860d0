#pragma once

namespace quillons {

// Where the screen is seen: a terminal sends what changed, the page draws the frame. The keyboard
// presents the frame itself before it waits for a key or pauses; a step presents it before output
// that takes a while, so that what it drew stands meanwhile.
class Display {
 public:
  virtual ~Display() = default;
  virtual void present() = 0;
};

// A display nobody watches as the program draws: the in-memory console of the tests and of the
// core check, read back when the run stops.
class UnwatchedDisplay final : public Display {
 public:
  void present() override {}
};

}  // namespace quillons
