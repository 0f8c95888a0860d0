/*
 * Feeds byte strings to a KeyDecoder and compares the keys that come out with the expected ones.
 * The tables of KeyCase, one per topic, run through the parameterized test WholeKeys, which lets
 * no delay expire, so their bytes must resolve by themselves. The single tests after them cover
 * the delay, reads split in odd places and the length limit of control strings. Most of those go
 * through decode(), which expires the delay between pieces; where a sequence must survive a split,
 * the test calls feed() directly, since decode() would cut it short.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "console/keyboard.h"

namespace quillons {
namespace {

using Keys = std::vector<std::string>;

// Objects at namespace scope in one file are initialised from top to bottom, and the tables below
// copy these strings into their key lists, so these definitions must stay above the tables.
const std::string up = keys::scan(keys::up), down = keys::scan(keys::down);
const std::string left = keys::scan(keys::left), right = keys::scan(keys::right);
const std::string home = keys::scan(keys::home), end = keys::scan(keys::end);
const std::string pageUp = keys::scan(keys::pageUp), pageDown = keys::scan(keys::pageDown);
const std::string insert = keys::scan(keys::insert), del = keys::scan(keys::del);
const std::string& unlisted = keys::unlisted;
// Counts on from the code of F1: f(1) is keys::f1 and f(10) is keys::f1 + 9, which relies on the
// ten codes being consecutive. The sum is an int, hence the cast back to a byte.
std::string f(int n) {
  return keys::scan(static_cast<unsigned char>(keys::f1 + n - 1));
}

// Feeds the pieces with the escape delay expiring after each but the last, and collects the keys.
Keys decode(KeyDecoder& decoder, std::initializer_list<std::string_view> pieces) {
  Keys keys;
  std::size_t remaining = pieces.size();
  for (std::string_view piece : pieces) {
    decoder.feed(piece);
    // With the pieces "\x1b" and "1" the delay expires after the ESC but not after the "1", so a
    // test can still ask what the last piece left waiting. A test that wants the delay to expire
    // after its last bytes adds an empty piece.
    if (--remaining > 0) decoder.escapeDelayExpired();
    while (auto key = decoder.nextKey()) keys.push_back(*key);
  }
  return keys;
}

struct KeyCase {
  const char* name;
  // A view made from a plain literal ends at its first NUL, so bytes that contain one need the sv
  // suffix, as in NulIsUnlisted.
  std::string_view bytes;
  Keys keys;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase;
// a failure then shows the case's name instead of a dump of the object.
void PrintTo(const KeyCase& tested, std::ostream* out) {
  *out << tested.name;
}

class WholeKeys : public testing::TestWithParam<KeyCase> {};

// The result becomes part of the test's name, so each name in a table must be unique there and
// hold only letters, digits and underscores.
std::string caseName(const testing::TestParamInfo<KeyCase>& tested) {
  return tested.param.name;
}

// The single piece means that decode() never expires the delay. A decoder that held on to a
// finished sequence would fail twice: its key would be absent and waitingForMore() would still
// hold.
TEST_P(WholeKeys, DecodeWithoutWaitingForTheDelay) {
  KeyDecoder decoder;
  EXPECT_EQ(decode(decoder, {GetParam().bytes}), GetParam().keys);
  EXPECT_FALSE(decoder.waitingForMore());
}

using namespace std::string_view_literals;

// The same bytes recur under several terminals and must give the same key: ESC [ 1 ~ is Home for
// five of them. A modifier makes a sequence unlisted, so ESC [ 1 ; 5 A is not Up. In
// Xterm_X10MouseFarRight the byte 0xF0 counts as one of the three report bytes, not as the lead of
// a UTF-8 character that would swallow what follows.
const KeyCase terminalCases[] = {
    {"Xterm_Up", "\x1b[A", {up}},
    {"Xterm_Down", "\x1b[B", {down}},
    {"Xterm_Right", "\x1b[C", {right}},
    {"Xterm_Left", "\x1b[D", {left}},
    {"Xterm_Home", "\x1b[H", {home}},
    {"Xterm_End", "\x1b[F", {end}},
    {"Xterm_ApplicationUp", "\x1bOA", {up}},
    {"Xterm_ApplicationLeft", "\x1bOD", {left}},
    {"Xterm_ApplicationHome", "\x1bOH", {home}},
    {"Xterm_ApplicationEnd", "\x1bOF", {end}},
    {"Xterm_Insert", "\x1b[2~", {insert}},
    {"Xterm_Delete", "\x1b[3~", {del}},
    {"Xterm_PageUp", "\x1b[5~", {pageUp}},
    {"Xterm_PageDown", "\x1b[6~", {pageDown}},
    {"Xterm_F1", "\x1bOP", {f(1)}},
    {"Xterm_F2", "\x1bOQ", {f(2)}},
    {"Xterm_F3", "\x1bOR", {f(3)}},
    {"Xterm_F4", "\x1bOS", {f(4)}},
    {"Xterm_F5", "\x1b[15~", {f(5)}},
    {"Xterm_F6", "\x1b[17~", {f(6)}},
    {"Xterm_F7", "\x1b[18~", {f(7)}},
    {"Xterm_F8", "\x1b[19~", {f(8)}},
    {"Xterm_F9", "\x1b[20~", {f(9)}},
    {"Xterm_F10", "\x1b[21~", {f(10)}},
    {"Xterm_F11", "\x1b[23~", {unlisted}},
    {"Xterm_F12", "\x1b[24~", {unlisted}},
    {"Xterm_KeypadEnter", "\x1bOM", {keys::enter}},
    {"Xterm_KeypadDigitInApplicationMode", "\x1bOq", {unlisted}},
    {"Xterm_CtrlUp", "\x1b[1;5A", {unlisted}},
    {"Xterm_ShiftEnd", "\x1b[1;2F", {unlisted}},
    {"Xterm_ShiftF1", "\x1b[1;2P", {unlisted}},
    {"Xterm_CtrlDelete", "\x1b[3;5~", {unlisted}},
    {"Xterm_ShiftTab", "\x1b[Z", {unlisted}},
    {"Xterm_KeypadFive", "\x1b[E", {unlisted}},
    {"Xterm_ModifyOtherKeysCtrlA", "\x1b[27;5;97~", {unlisted}},
    {"Xterm_SgrMouseClick", "\x1b[<0;10;5M", {unlisted}},
    {"Xterm_X10MouseClick", "\x1b[M !!", {unlisted}},
    {"Xterm_X10MouseFarRight", "\x1b[M \xf0!", {unlisted}},
    {"Kitty_CtrlA", "\x1b[97;5u", {unlisted}},
    {"Kitty_Enter", "\x1b[13u", {unlisted}},
    {"Kitty_LetterA", "\x1b[97u", {unlisted}},
    {"Vt220_Find", "\x1b[1~", {home}},
    {"Vt220_Select", "\x1b[4~", {end}},
    {"Vt220_Pf1", "\x1bOP", {f(1)}},
    {"Vt220_F6", "\x1b[17~", {f(6)}},
    {"Vt220_F10", "\x1b[21~", {f(10)}},
    {"Vt220_F14", "\x1b[26~", {unlisted}},
    {"Vt220_Help", "\x1b[28~", {unlisted}},
    {"Rxvt_Home", "\x1b[7~", {home}},
    {"Rxvt_End", "\x1b[8~", {end}},
    {"Rxvt_F1", "\x1b[11~", {f(1)}},
    {"Rxvt_F2", "\x1b[12~", {f(2)}},
    {"Rxvt_F3", "\x1b[13~", {f(3)}},
    {"Rxvt_F4", "\x1b[14~", {f(4)}},
    {"Rxvt_F5", "\x1b[15~", {f(5)}},
    {"Rxvt_ShiftHome", "\x1b[7$", {unlisted}},
    {"Rxvt_ShiftDeleteThenDigit", "\x1b[3$2", {unlisted, "2"}},
    {"Rxvt_CtrlDelete", "\x1b[3^", {unlisted}},
    {"Rxvt_CtrlShiftF1", "\x1b[11@", {unlisted}},
    {"Rxvt_ShiftUp", "\x1b[a", {unlisted}},
    {"Rxvt_CtrlUp", "\x1bOa", {unlisted}},
    {"Rxvt_AltUp", "\x1b\x1b[A", {unlisted}},
    {"Rxvt_AltEnd", "\x1b\x1b[8~", {unlisted}},
    {"Putty_Home", "\x1b[1~", {home}},
    {"Putty_End", "\x1b[4~", {end}},
    {"Putty_F1", "\x1b[11~", {f(1)}},
    {"Putty_F4", "\x1b[14~", {f(4)}},
    {"Putty_CtrlUp", "\x1bOA", {up}},
    {"Putty_PageDown", "\x1b[6~", {pageDown}},
    {"Linux_F1", "\x1b[[A", {f(1)}},
    {"Linux_F2", "\x1b[[B", {f(2)}},
    {"Linux_F3", "\x1b[[C", {f(3)}},
    {"Linux_F4", "\x1b[[D", {f(4)}},
    {"Linux_F5", "\x1b[[E", {f(5)}},
    {"Linux_F6", "\x1b[17~", {f(6)}},
    {"Linux_Home", "\x1b[1~", {home}},
    {"Linux_End", "\x1b[4~", {end}},
    {"Linux_Insert", "\x1b[2~", {insert}},
    {"Screen_Home", "\x1b[1~", {home}},
    {"Screen_End", "\x1b[4~", {end}},
    {"Screen_F1", "\x1bOP", {f(1)}},
    {"Screen_F10", "\x1b[21~", {f(10)}},
    {"Tmux_Home", "\x1b[1~", {home}},
    {"Tmux_End", "\x1b[4~", {end}},
    {"Tmux_PageUp", "\x1b[5~", {pageUp}},
    {"Tmux_ApplicationDown", "\x1bOB", {down}},
    {"Tmux_ShiftF5", "\x1b[15;2~", {unlisted}},
    {"Tmux_FocusIn", "\x1b[I", {unlisted}},
    {"SeveralKeysInOneRead", "\x1b[4~\x1b[1~q\x1bOP\r", {end, home, "q", f(1), keys::enter}},
};
// The first argument is a prefix, as in
// Terminals/WholeKeys.DecodeWithoutWaitingForTheDelay/Xterm_Up, which is why two tables may both
// have a case called AccentedLetter.
INSTANTIATE_TEST_SUITE_P(Terminals, WholeKeys, testing::ValuesIn(terminalCases), caseName);

// CR and LF are each an ENTER, so a pasted CR LF gives two. An ESC before a marker turns it into
// an Alt sequence, which is one unlisted key where the bare marker gives none.
const KeyCase pasteCases[] = {
    {"Digits", "\x1b[200~2400\x1b[201~", {"2", "4", "0", "0"}},
    {"LineBreaksAreEnter", "\x1b[200~50\r\n\x1b[201~", {"5", "0", keys::enter, keys::enter}},
    {"StartMarkerAlone", "\x1b[200~", {}},
    {"EndMarkerAlone", "\x1b[201~", {}},
    {"AccentedLetter", "\x1b[200~\xc3\xa9\x1b[201~", {"\x82"}},
    {"SequenceInside", "\x1b[200~1\x1b[4~2\x1b[201~", {"1", end, "2"}},
    {"AltOnAMarker", "\x1b\x1b[200~", {unlisted}},
};
INSTANTIATE_TEST_SUITE_P(BracketedPaste, WholeKeys, testing::ValuesIn(pasteCases), caseName);

// A hex escape in C++ takes every hex digit that follows, so "\x1b1" would be one oversized
// character; the literals are split where a digit comes next. Alt takes one whole character,
// however many bytes it has: ESC C3 A9 is one key, and in ThenPlainKeys only the first q belongs
// to it.
const KeyCase altCases[] = {
    {"Digit1",
     "\x1b"
     "1",
     {unlisted}},
    {"Digit2",
     "\x1b"
     "2",
     {unlisted}},
    {"Digit4",
     "\x1b"
     "4",
     {unlisted}},
    {"CapitalQ", "\x1bQ", {unlisted}},
    {"SmallG", "\x1bg", {unlisted}},
    {"Enter", "\x1b\r", {unlisted}},
    {"Backspace", "\x1b\x7f", {unlisted}},
    {"CtrlC", "\x1b\x03", {unlisted}},
    {"AccentedLetter", "\x1b\xc3\xa9", {unlisted}},
    {"InvalidByte", "\x1b\xff", {unlisted}},
    {"AltAltLetter", "\x1b\x1bx", {unlisted}},
    {"ThenPlainKeys",
     "\x1bq"
     "q",
     {unlisted, "q"}},
};
INSTANTIATE_TEST_SUITE_P(Alt, WholeKeys, testing::ValuesIn(altCases), caseName);

// The no-break space is 0xFF in code page 437, so the key "\xff" is a real character here, while
// the raw input byte 0xFF, which is not UTF-8, is unlisted in the next table.
const KeyCase plainCases[] = {
    {"CarriageReturnIsEnter", "\r", {keys::enter}},
    {"LineFeedIsEnter", "\n", {keys::enter}},
    {"DeleteIsBackspace", "\x7f", {keys::backspace}},
    {"BackspaceIsBackspace", "\b", {keys::backspace}},
    {"CtrlCIsAnOrdinaryKey", "\x03", {"\x03"}},
    {"CtrlZIsAnOrdinaryKey", "\x1a", {"\x1a"}},
    {"Tab", "\t", {"\t"}},
    {"NulIsUnlisted", "\0"sv, {unlisted}},
    {"Letters", "Qq", {"Q", "q"}},
    {"Digits", "2400", {"2", "4", "0", "0"}},
    {"AccentedLetterIsCodePage437", "\xc3\xa9", {"\x82"}},
    {"ShadeIsCodePage437", "\xe2\x96\x91", {"\xb0"}},
    {"NoBreakSpaceIsCodePage437", "\xc2\xa0", {"\xff"}},
    {"EuroSignIsNotInCodePage437", "\xe2\x82\xac", {unlisted}},
    {"EmojiIsNotInCodePage437", "\xf0\x9f\x98\x80", {unlisted}},
    {"C1ControlIsUnlisted", "\xc2\x85", {unlisted}},
};
INSTANTIATE_TEST_SUITE_P(Plain, WholeKeys, testing::ValuesIn(plainCases), caseName);

// Each invalid byte, or each lead byte cut short, is one key that no screen acts on.
const KeyCase invalidCases[] = {
    {"LoneFF", "\xff", {unlisted}},
    {"FFBeforeDigits",
     "\xff"
     "12",
     {unlisted, "1", "2"}},
    {"LoneContinuation", "\x80", {unlisted}},
    {"LeadByteCutByALetter",
     "\xc3"
     "A",
     {unlisted, "A"}},
    {"TwoBytesOfThreeCutByALetter", "\xe2\x82x", {unlisted, "x"}},
    {"LeadByteCutByEscape", "\xc3\x1b[A", {unlisted, up}},
    {"OverlongSlash", "\xc0\xaf", {unlisted, unlisted}},
    {"OverlongThreeBytes", "\xe0\x80\xaf", {unlisted, unlisted, unlisted}},
    {"Surrogate", "\xed\xa0\x80", {unlisted, unlisted, unlisted}},
    {"AboveUnicode", "\xf4\x90\x80\x80", {unlisted, unlisted, unlisted, unlisted}},
    {"Latin1Text", "caf\xe9!", {"c", "a", "f", unlisted, "!"}},
};
// The number of unlisted keys follows from which bytes may continue a character. E2 82 is a proper
// start, so cut by "x" it is one key. After E0 only A0 to BF may come, so E0 80 AF falls apart
// into three keys; ED A0 80 does so because ED allows only 80 to 9F.
INSTANTIATE_TEST_SUITE_P(InvalidUtf8, WholeKeys, testing::ValuesIn(invalidCases), caseName);

// A sequence that a byte cannot continue ends there as one unlisted key; that byte starts the
// next key, and no byte of the sequence becomes a character.
const KeyCase cutCases[] = {
    {"ByEnter", "\x1b[1;\r", {unlisted, keys::enter}},
    {"ByAnotherSequence", "\x1b[1\x1b[A", {unlisted, up}},
    {"ByAnAccentedLetter", "\x1b[1\xc3\xa9", {unlisted, "\x82"}},
    {"Ss3ByDelete", "\x1bO\x7f", {unlisted, keys::backspace}},
    {"MouseReportByEnter", "\x1b[M \r", {unlisted, keys::enter}},
    {"LinuxFunctionByEnter", "\x1b[[\r", {unlisted, keys::enter}},
    {"VeryLongParameters",
     "\x1b[1111111111111111111111111111111111111111111111111111111111111111111111~4",
     {unlisted, "4"}},
    {"LongOnesNeverMatch", "\x1b[0000000001~", {unlisted}},
};
// Parameters are matched as written and not as numbers: ESC [ 0000000001 ~ is not the Home of ESC
// [ 1 ~. However long the digits run on, they are consumed up to the final byte, so only the "4"
// after it is typed.
INSTANTIATE_TEST_SUITE_P(CutShort, WholeKeys, testing::ValuesIn(cutCases), caseName);

// What a terminal answers to a query, never typed: a whole control string gives no key, and the
// keys around it are as typed. A string cut short by an ESC that starts no ST is one unlisted key.
const KeyCase controlStringCases[] = {
    {"Osc_BackgroundColourEndedBySt", "\x1b]11;rgb:1e1e/1e1e/1e1e\x1b\\", {}},
    {"Osc_BackgroundColourEndedByBel", "\x1b]11;rgb:1e1e/1e1e/1e1e\x07", {}},
    {"Osc_Empty", "\x1b]\x07", {}},
    {"Osc_TitleReport", "\x1b]lQUILL_EX WINDOW\x1b\\", {}},
    {"Osc_TitleInUtf8", "\x1b]2;caf\xc3\xa9 \xe2\x96\x91\x07", {}},
    {"Dcs_SettingReport", "\x1bP1$r0;1m\x1b\\", {}},
    {"Dcs_CapabilityReport", "\x1bP1+r636f6c6f7273=323536\x1b\\", {}},
    {"Dcs_ControlBytesInside", "\x1bP\r\n\x03\x7fq\x1b\\", {}},
    {"Apc_GraphicsReply", "\x1b_Gi=31;OK\x1b\\", {}},
    {"Pm_Private", "\x1b^note 42\x1b\\", {}},
    {"Sos_AnyText", "\x1bXstart 1 of [string]\x1b\\", {}},
    {"TwoRepliesInOneRead", "\x1b]10;rgb:ffff/ffff/ffff\x1b\\\x1b]11;rgb:0/0/0\x07", {}},
    {"BetweenTypedKeys", "2\x1b]11;rgb:1e1e/1e1e/1e1e\x1b\\4\r", {"2", "4", keys::enter}},
    {"BeforeACursorKey", "\x1bP1$r0m\x1b\\\x1b[A", {up}},
    {"CutShortByACursorKey", "\x1b]11;rgb:1e1e\x1b[A", {unlisted, up}},
    {"CutShortByAltKey", "\x1b]0;title\x1bq", {unlisted, unlisted}},
    {"CutShortByEscapeEscape", "\x1b_G\x1b\x1b[B", {unlisted, unlisted}},
    {"AfterAnotherEscape", "\x1b\x1b]11;rgb:0/0/0\x1b\\", {unlisted}},
};
// In CutShortByAltKey the ESC ends the title as one unlisted key and then forms Alt+q with the
// "q", which makes two. In CutShortByEscapeEscape the second unlisted key is ESC ESC [ B, Alt with
// Down.
INSTANTIATE_TEST_SUITE_P(ControlStrings, WholeKeys, testing::ValuesIn(controlStringCases),
                         caseName);

TEST(KeyDecoder, AControlStringUpToTheLimitIsTakenWhole) {
  KeyDecoder decoder;
  // The limit counts the body alone, without introducer or terminator: exactly longestString bytes
  // still pass with either ending. The digit typed afterwards shows that the string itself gave no
  // key.
  const std::string body(KeyDecoder::longestString, '1');
  EXPECT_EQ(decode(decoder, {"\x1b]" + body + "\x1b\\" + "2"}), Keys{"2"});
  EXPECT_EQ(decode(decoder, {"\x1bP" + body + "\x07" + "3"}), Keys{"3"});
  EXPECT_FALSE(decoder.waitingForMore());
}

TEST(KeyDecoder, AControlStringPastTheLimitEndsThereAndTheRestIsTyped) {
  KeyDecoder decoder;
  // The byte that passes the limit is the last one the string takes, so none of the ones comes out
  // as a key and typing resumes with the "2".
  const std::string body(KeyDecoder::longestString + 1, '1');
  EXPECT_EQ(decode(decoder, {"\x1b]" + body + "24"}), (Keys{unlisted, "2", "4"}));
  EXPECT_FALSE(decoder.waitingForMore());
}

TEST(KeyDecoder, LoneEscapeIsEscapeOnceTheDelayExpires) {
  KeyDecoder decoder;
  decoder.feed("\x1b");
  EXPECT_TRUE(decoder.waitingForMore());
  // Until the delay expires an ESC may still be the start of a sequence, so no key may be given
  // out yet.
  EXPECT_EQ(decoder.nextKey(), std::nullopt);
  decoder.escapeDelayExpired();
  EXPECT_FALSE(decoder.waitingForMore());
  EXPECT_EQ(decoder.nextKey(), keys::escape);
  EXPECT_EQ(decoder.nextKey(), std::nullopt);
}

TEST(KeyDecoder, EscapeThenALaterKeyAreTwoKeys) {
  KeyDecoder decoder;
  EXPECT_EQ(decode(decoder, {"\x1b", "1"}), (Keys{keys::escape, "1"}));
  // Once the ESC has been given out as a key, "[" and "A" are plain characters and no longer make
  // a cursor key.
  EXPECT_EQ(decode(decoder, {"\x1b", "[A"}), (Keys{keys::escape, "[", "A"}));
  EXPECT_EQ(decode(decoder, {"\x1b\x1b", "\x1b", "q"}), (Keys{unlisted, keys::escape, "q"}));
  // The first two ESC wait for a tail that a third cannot be, so they end as one unlisted key; the
  // third starts afresh and becomes Escape when the empty piece lets the delay expire.
  EXPECT_EQ(decode(decoder, {"\x1b\x1b\x1b", ""}), (Keys{unlisted, keys::escape}));
}

TEST(KeyDecoder, ASequenceSplitAcrossReadsIsStillOneKey) {
  KeyDecoder decoder;
  // Fed without any expiry in between, as when one sequence arrives over several reads.
  for (std::string_view piece : {"\x1b", "[", "1", "~"}) decoder.feed(piece);
  EXPECT_EQ(decoder.nextKey(), home);
  decoder.feed("\xe2\x96");
  EXPECT_TRUE(decoder.waitingForMore());
  decoder.feed("\x91");
  EXPECT_EQ(decoder.nextKey(), "\xb0");
}

TEST(KeyDecoder, WhatTheDelayCutsShortIsOneUnlistedKey) {
  // Alt+], Alt+P, Alt+_, Alt+^ and Alt+X are the introducers of control strings alone.
  for (std::string_view start :
       {"\x1b[", "\x1bO", "\x1b[1;5", "\x1b[[", "\x1b[M !", "\xc3", "\xf0\x9f\x98", "\x1b\xc3",
        "\x1b\x1b", "\x1b]", "\x1bP", "\x1b_", "\x1b^", "\x1bX", "\x1b\x1b]", "\x1b]11;rgb:1e",
        "\x1bP1$r", "\x1b]0;title\x1b"}) {
    KeyDecoder decoder;
    // Each start gets a decoder of its own, so that nothing left by one case can affect the next.
    EXPECT_EQ(decode(decoder, {start, ""}), Keys{unlisted}) << testing::PrintToString(start);
    EXPECT_FALSE(decoder.waitingForMore());
    // A plain key afterwards shows that the expiry cleared the whole state: a leftover prefix or a
    // count of missing bytes would absorb the "4".
    EXPECT_EQ(decode(decoder, {"4"}), Keys{"4"});
  }
}

TEST(KeyDecoder, AltOnAStringIntroducerIsOneKeyAndWhatFollowsLaterIsTyped) {
  KeyDecoder decoder;
  EXPECT_EQ(decode(decoder, {"\x1b]", "24"}), (Keys{unlisted, "2", "4"}));
  EXPECT_EQ(decode(decoder, {"\x1bX", "\x1b\\"}), (Keys{unlisted, unlisted}));
}

TEST(KeyDecoder, AControlStringSplitAcrossReadsIsStillNoKey) {
  KeyDecoder decoder;
  // The split also falls inside the terminator: the ESC alone must neither end the string nor give
  // a key until the "\" has come.
  for (std::string_view piece : {"\x1b", "]", "11;rgb:1e1e", "/1e1e/1e1e", "\x1b", "\\"}) {
    decoder.feed(piece);
    EXPECT_EQ(decoder.nextKey(), std::nullopt);
  }
  EXPECT_FALSE(decoder.waitingForMore());
}

TEST(KeyDecoder, TheDelayChangesNothingBetweenWholeKeys) {
  KeyDecoder decoder;
  // The empty piece makes the delay expire twice in a row with nothing held, which must add
  // neither an Escape nor an unlisted key.
  EXPECT_EQ(decode(decoder, {"q", "\x1b[4~", "", "2"}), (Keys{"q", end, "2"}));
}

}  // namespace
}  // namespace quillons
