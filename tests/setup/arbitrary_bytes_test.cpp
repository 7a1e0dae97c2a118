// The readers of the set-up files on random bytes: no access outside a line, whatever the
// content (run under the sanitizers by make test).
#include <gtest/gtest.h>

#include <random>

#include "setup/field_rules.h"
#include "setup/setup_files.h"
#include "setup_env.h"

namespace {

using setuptest::SetupEnv;

std::string RandomBytes(std::mt19937& rng, std::size_t max_len) {
    std::uniform_int_distribution<int> len(0, static_cast<int>(max_len)), byte(0, 255), pick(0, 9);
    std::string s(len(rng), '\0');
    for (char& c : s) {
        int p = pick(rng);  // favour the characters the formats care about
        c = static_cast<char>(p == 0 ? '\r' : p == 1 ? '\n' : p == 2 ? '#' : p == 3 ? '|' : byte(rng));
    }
    return s;
}

class ArbitraryBytes : public SetupEnv {};

TEST_F(ArbitraryBytes, ReadersStayInsideTheirData) {
    std::mt19937 rng(1234);
    for (int i = 0; i < 200; ++i) {
        setup::ParseScreenTexts(RandomBytes(rng, 400));

        std::string line = RandomBytes(rng, 60), ref;
        std::size_t size = line.size();
        setup::TestMenuLine(line, ref);
        EXPECT_EQ(line.size(), size);

        Put("RIGON.DAT", RandomBytes(rng, 3000));
        setup::LoadSetupData();
        setup::ApplyGeneralRules();
        Put("RIGON.INI", RandomBytes(rng, 3000));
        setup::LoadMenuFile();
        setup::TestMenuFile();
        frame::ArmTrap();
    }
}

}  // namespace
