#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "printer/printer_port.h"
#include "testing/recording_port.h"
#include "testing/scripted_keyboard.h"

namespace quillons {

// Remembers the texts it was asked to show instead of starting a pager.
class RecordingPager : public Pager {
 public:
  void show(std::string_view name) override { shown.emplace_back(name); }
  std::vector<std::string> shown;
};

// The whole program on the in-memory console, driven by a key script, for golden screen tests. It
// names the program as quill_ex does, whose screens it shows.
class GoldenSession {
 public:
  explicit GoldenSession(std::vector<std::string> arguments = {}, std::string_view keys = "",
                         std::span<const CatalogueItem> data = catalogueData(),
                         RecordingPort::Delivery delivery = RecordingPort::Delivery::EachByte);

  GoldenSession(const GoldenSession&) = delete;  // the app refers to the members
  GoldenSession& operator=(const GoldenSession&) = delete;

  // Runs until the program ends or waits for a key the script does not have.
  void run();
  bool ended() const { return ended_; }
  Step step() const { return step_; }  // the last the program entered
  const ProgramEnd& end() const { return end_; }

  Screen screen;
  ScriptedKeyboard keyboard;
  RecordingDisplay display;
  RecordingPort port;
  Printer printer{port};
  RecordingPager pager;
  App app;

 private:
  bool ended_ = false;
  Step step_ = Step::StartUp;
  ProgramEnd end_;
};

// Runs the program with the arguments on the key script; the session stays where it stopped.
std::unique_ptr<GoldenSession> runSession(std::string_view keys,
                                          std::vector<std::string> arguments = {});

// Compares the screen with the expected rows (one line a row, trailing blanks not significant,
// rows left out at the end blank); a leading line break is skipped.
testing::AssertionResult screenMatches(const Screen& screen, std::string_view expected);

// The text with each @VERSION@ as the program's version, so that a golden screen or report takes
// the version from its one home.
std::string withVersion(std::string_view text);

}  // namespace quillons
