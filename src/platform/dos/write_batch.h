// A batch of writes (converting many files): until EndWriteBatch, WriteFile replaces files
// without flushing each one to disk, and SetAttributes keeps its records in memory. The end
// flushes the files written in the batch and their directories (nothing else) and then stores
// the records, so a changed attribute is never on disk before the file it was changed for.
// When a flush fails, its error is reported and no record of the batch is stored: the files
// keep the attributes they had (a converted file stays archive-set for the next run).
#pragma once

namespace dos {

void BeginWriteBatch();
void EndWriteBatch();

}  // namespace dos
