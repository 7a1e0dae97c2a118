// The program's colour block: 53 bytes that the colour editor finds by their marker and patches
// in the executable file. It lives in a translation unit of its own and is read only through a
// volatile pointer, so the compiler can neither fold the values into code nor drop the array.
// The marker's letters appear nowhere else in the program: texts that need them copy them from
// here at run time.
namespace programs {

extern const volatile unsigned char kColourBlock[53];
__attribute__((used)) const volatile unsigned char kColourBlock[53] = {
    'T', 'I', 'N', 'T', 'O', 'R', 'A', 'X',
    0x00, 0x00, 0x00, 0x1B, 0x1F, 0x5F, 0x18,  // menu bar
    0x05, 0x3B, 0x35, 0x31, 0x3F, 0x6E, 0x37,  // level 1
    0x05, 0x2A, 0x20, 0x2F, 0x2E, 0x30, 0x28,  // level 2
    0x05, 0x6E, 0x6F, 0x60, 0x6B, 0x4F, 0x68,  // level 3
    0x05, 0x7B, 0x73, 0x70, 0x7F, 0x20, 0x78,  // level 4
    0x02, 0x70, 0x7F, 0x70, 0x7F, 0x07, 0x78,  // monochrome
    4, 1, 0x80,                                    // shadow side, width, attribute
};

}  // namespace programs
