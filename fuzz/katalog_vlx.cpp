// The start-up's reading of KATALOG.VLX on arbitrary bytes, as the filter and the set-up editor
// take it: the identification text is at most 40 characters without trailing blanks, and the
// field reader is left empty with "|" as its separator.
#include <cstdlib>

#include "frame/keys.h"
#include "frame/startup.h"
#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (frame::Program program : {frame::Program::kTallimax, frame::Program::kRigon}) {
        fuzzenv::FreshFrame();
        auto& f = frame::F();
        f.program = program;
        fuzzenv::Put("KATALOG.VLX", data, size);
        try {
            frame::ReadDataFile();
        } catch (const frame::ProgramExit&) {
            std::abort();  // the file is there: the probe must find it
        }
        const std::string& ident = f.IdentText;
        if (ident.size() > 40 || (!ident.empty() && ident.back() == ' ')) std::abort();
        if (program == frame::Program::kTallimax && f.FieldSeparator != "|") std::abort();
        if (!f.FieldBuffer.empty()) std::abort();
    }
    return 0;
}
