// Temporary files of a run. Every temporary file the DOS services make (the new file beside one
// being replaced, a file under a name of its own for a result still being written) carries the
// program's tag in its name and is noted while it exists; RemoveTempFiles, on the program's one
// way out, removes whatever is still noted, so an interrupted run leaves none behind. Names are
// unique per run and per file (mkstemp), so two runs never write into one temporary file.
#pragma once

#include <string>
#include <vector>

namespace dos {

// The program's tag in its temporary names ("rigon"); set once at start.
void SetTempTag(const std::string& tag);
// A new, empty temporary file beside the file dos_path ("C:\CAT\.TALLIMAX.TXT.tallimax-k3Xa9Q"),
// noted; its DOS path, or "" after the error went to the error sink.
std::string CreateTempBeside(const std::string& dos_path);
// A file the program makes for a while under a name of its own (TALLIMAX.DIR), and its end.
void NoteTempFile(const std::string& dos_path);
void DropTempFile(const std::string& dos_path);
// Removes every temporary file still noted (thread-safe; the noting is too).
void RemoveTempFiles();
// Removes what earlier runs of this program left in the directory dos_dir: the temporary
// files with this program's tag, and the files named (plain names in that directory). Call it
// only while holding the catalog lock, so that no live instance's files are taken. Returns the
// number of files removed.
int RemoveLeftovers(const std::string& dos_dir, const std::vector<std::string>& names = {});

}  // namespace dos
