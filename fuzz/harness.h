#pragma once

#include <cstddef>
#include <cstdint>

namespace quillons {

// Ends the fuzz run with the broken rule when it does not hold.
void fuzzRequire(bool holds, const char* rule);

// Runs the whole interactive program on the in-memory console for one fuzz input: a command line,
// a printer fault (a failing byte and an error number), a printer status and a key sequence. It
// checks the screen and the program's state before every key and the way the run ended, and
// aborts on anything the program must never do.
void fuzzProgram(const std::uint8_t* data, std::size_t size);

// Runs quillons on arguments taken from the input (separated by NUL bytes), and the number and
// argument readers of both programs on the raw text, checking what each may return.
void fuzzInputs(const std::uint8_t* data, std::size_t size);

// Decodes terminal input: with the first byte even, the raw bytes (checking that every key is well
// formed); with it odd, pieces of known form built from the bytes (checking that each gives
// exactly its keys, so that nothing of a sequence ever becomes a character).
void fuzzKeys(const std::uint8_t* data, std::size_t size);

// Reads the bytes as a catalogue file: either refused with problems that name the file, each a
// short clean line, and no cable, or cables within every limit whose rows, at the longest length
// and the highest frequency, stay within the number forms.
void fuzzCatalogue(const std::uint8_t* data, std::size_t size);

// Reads the bytes as a link file beside two cables of the user's: either refused in a short clean
// line that names the file, or a link within the limits that computes, writes plain numbers and
// reads back from its JSON as the same link.
void fuzzLink(const std::uint8_t* data, std::size_t size);

}  // namespace quillons
