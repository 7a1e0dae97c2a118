// The built programs themselves: each file holds the colour block's marker exactly once, and the
// delivered values follow it, so the colour editor's search patches the block and nothing else.
#include <gtest/gtest.h>

#include <string>

#include "colours_fixture.h"

namespace {

std::string ReadProgram(const std::string& name) {
    return support::ReadBytes(std::string(BIN_DIR) + "/" + name);
}

TEST(ProgramsBlock, EachProgramHoldsTheMarkerOnceFollowedByItsDeliveredBlock) {
    struct Case {
        const char* program;
        std::string block;
    };
    const Case cases[] = {{"rigon", colours_test::DeliveredBlock(4, 1, 0x80)},
                          {"tallimax", colours_test::DeliveredBlock(4, 1, 0x80)},
                          {"tintorax", colours_test::DeliveredBlock(4, 1, 8)}};
    for (const Case& c : cases) {
        const std::string bytes = ReadProgram(c.program);
        ASSERT_FALSE(bytes.empty()) << c.program << " not built";
        std::size_t first = bytes.find("TINTORAX");
        ASSERT_NE(first, std::string::npos) << c.program;
        EXPECT_EQ(bytes.find("TINTORAX", first + 1), std::string::npos) << c.program << ": marker twice";
        EXPECT_EQ(bytes.substr(first, 53), c.block) << c.program;
    }
}

}  // namespace
