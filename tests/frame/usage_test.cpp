// --help and --version: the usage names the program and its switches, the version is the one
// version string, and any other argument list is left to the start-up.
#include "frame/usage.h"

#include <gtest/gtest.h>

namespace {

const unsigned char kBlock[53] = {'T', 'I', 'N', 'T', 'O', 'R', 'A', 'X'};

bool Handle(frame::Program p, std::vector<std::string> args) {
    std::vector<char*> argv;
    static std::string name = "prog";
    argv.push_back(name.data());
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return frame::HandleInfoArguments(p, static_cast<int>(args.size()) + 1, argv.data(), kBlock);
}

TEST(Usage, HelpAndVersionAreHandled) {
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Handle(frame::Program::kTintorax, {"--version"}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "tintorax 1.0.0\n");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Handle(frame::Program::kRigon, {"--help"}));
    std::string help = testing::internal::GetCapturedStdout();
    EXPECT_EQ(help.rfind("usage: rigon [FILE]", 0), 0u) << help;
    for (const char* sw : {"/SG", "/SE", "/M", "/X", "/B", "/D", "/SEQ", "/BIN", "/VLX", "rigon(1)"})
        EXPECT_NE(help.find(sw), std::string::npos) << sw;
}

// The colour editor has no language switch (its texts come from its data file) but takes the
// screen rows; its usage says so.
TEST(Usage, ColourEditorListsRowsInsteadOfLanguage) {
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Handle(frame::Program::kTintorax, {"--help"}));
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_EQ(help.rfind("usage: tintorax [switches]", 0), 0u) << help;
    for (const char* sw : {"/25", "/43", "/50", "/M", "/X", "/B", "/D", "/SEQ", "tintorax(1)"})
        EXPECT_NE(help.find(sw), std::string::npos) << sw;
    for (const char* sw : {"/SG", "/SE "}) EXPECT_EQ(help.find(sw), std::string::npos) << sw;
}

TEST(Usage, OtherArgumentsGoToTheStartUp) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"/SE"}, {"--help", "/SE"}, {"/M", "--version"}, {"-h"}, {"--HELP"}, {"TXT\\DISK0001.TXT"}};
    for (const auto& c : cases) EXPECT_FALSE(Handle(frame::Program::kTallimax, c)) << c.size();
}

}  // namespace
