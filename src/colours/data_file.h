// The colour editor's data file (<name>.VLX beside the program, <name> being the block's marker).
// Every field ends with the byte 255:
//   fields 1-6   one byte each: start counter, screen lines, last choice of the file menu, the
//                set menu, the shadow menu and the information menu (the first twelve bytes,
//                rewritten on leaving);
//   field 7      the main bar: items joined, each " @K@TEXT " with its hot key between "@"
//                ("@I@NSTALL" is the install item, the last item leaves);
//   fields 8-15  menu lists ("K" + text + "|" per item): file, set (7 items, the 7th the
//                reset), element (7), shadow (3), side value (5), width value, shadow colour
//                value, information (manual, order form);
//   field 16     the default block: exactly 53 bytes, taken by length (its bytes may be 255).
#pragma once

#include <string>

namespace colours {

// Fills Ed()'s settings, menu texts and default block from the data file's bytes. Missing or
// damaged parts keep the built-in texts, and a default block that is not a complete block with
// the editor's marker is replaced by own_block. True when the bytes are a whole data file, the
// only kind whose first twelve bytes may be written over with the settings.
bool TakeDataFile(const std::string& bytes, const std::string& own_block);

// The data file's bytes from the built-in texts, the given settings and default block.
std::string BuildDataFile(const std::string& default_block);

// The first twelve bytes: the six settings, each followed by CHR$(255).
std::string SettingsBytes();

}  // namespace colours
