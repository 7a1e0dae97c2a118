// The delivered colour block: marker and the six attribute sets, the same in every program.
// Only the programs' block files (and tools that write the delivered data files) include this,
// so the marker's letters land exactly once in each executable. The three shadow bytes follow
// in each program's own block file.
#pragma once

#define DELIVERED_COLOUR_SETS                                              \
    'T', 'I', 'N', 'T', 'O', 'R', 'A', 'X',    /* marker */                \
        0x00, 0x00, 0x00, 0x1B, 0x1F, 0x5F, 0x18, /* menu bar */           \
        0x05, 0x3B, 0x35, 0x31, 0x3F, 0x6E, 0x37, /* level 1 */            \
        0x05, 0x2A, 0x20, 0x2F, 0x2E, 0x30, 0x28, /* level 2 */            \
        0x05, 0x6E, 0x6F, 0x60, 0x6B, 0x4F, 0x68, /* level 3 */            \
        0x05, 0x7B, 0x73, 0x70, 0x7F, 0x20, 0x78, /* level 4 */            \
        0x02, 0x70, 0x7F, 0x70, 0x7F, 0x07, 0x78  /* monochrome */
