// The host launcher script of an installed program: every word reaches the program as it was
// given, whatever a shell would otherwise make of it, and the script is executable.
#include "platform/dos/launcher.h"

#include <sys/stat.h>

#include "dos_fixture.h"

namespace {

using dostest::DosTest;

TEST_F(DosTest, LauncherQuotesEveryWordForTheShell) {
    Mkdir("it's");
    struct Case {
        std::string options, words;
    };
    const Case cases[] = {
        {"", ""},
        {"/50", " '/50'"},
        {"  /M   /SE ", " '/M' '/SE'"},
        {"a'b", " 'a'\\''b'"},
        {"$HOME;rm `x`", " '$HOME;rm' '`x`'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        EXPECT_EQ(dos::LauncherScript("D:\\IT'S\\TINTORAX", c.options),
                  "#!/bin/sh\nexec '" + root + "/it'\\''s/TINTORAX'" + c.words + " \"$@\"\n");
    }
}

TEST_F(DosTest, LauncherIsWrittenExecutable) {
    ASSERT_TRUE(dos::WriteLauncher("D:\\GO.SH", "D:\\TINTORAX", "/M"));
    EXPECT_EQ(Get("GO.SH"), "#!/bin/sh\nexec '" + root + "/TINTORAX' '/M' \"$@\"\n");
    struct stat sb {};
    ASSERT_EQ(::stat(Host("GO.SH").c_str(), &sb), 0);
    EXPECT_EQ(sb.st_mode & 0777, 0755u);
}

}  // namespace
