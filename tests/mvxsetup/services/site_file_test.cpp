#include <array>
#include <random>

#include <gtest/gtest.h>

#include "core/environ.h"
#include "mvxsetup/services/site_file.h"
#include "platform/environment.h"
#include "tests/support/scratch.h"

namespace mvx::mvxsetup {
namespace {

using core::Status;

class SiteFile : public ::testing::Test {
protected:
    static constexpr std::string_view name = "client/instsite/environ.cfg";

    [[nodiscard]] Status save(const std::string& value) const {
        return update_site_file(home.path(name), {{"KEY", value}});
    }

    test::Installation home;
};

TEST_F(SiteFile, ChangesOnlyTheLineOfTheSetting) {
    const std::string condition = "/if NIGHT\nKEY = night\n/endif\n";
    const std::string long_comment = '#' + std::string(247, '-');
    const std::string two_in_one = "KEY = " + std::string(248, 'a') + "OTHER = 1\n";
    for (const auto& [before, after] : std::vector<std::pair<std::string, std::string>>{
             {"", "[var]\nKEY=new\n"},
             {"# ours\n[var]\nKEY = a\nKEYS = +1\n[path]\nKEY = b",
              "# ours\n[var]\nKEY=new\nKEYS = +1\n[path]\nKEY = b\n"},
             {"[var]\nKEY = a\n[path]\n[var # again\n KEY = +b\n#KEY = c\n",
              "[var]\nKEY = a\n[path]\n[var # again\nKEY=new\n#KEY = c\n"},
             {"[var]\r\nKEY = a\r\nB = 1", "[var]\r\nKEY=new\r\nB = 1\r\n"},
             {"[path]\r\nPP = +;x\r\n", "[path]\r\nPP = +;x\r\n[var]\r\nKEY=new\r\n"},
             {"[var]\nKEY = a##b # why\n", "[var]\nKEY=new # why\n"},
             {"[var]\nKEY=a" + long_comment, "[var]\n" + long_comment + "\nKEY=new\n"},
             {"[var]\n" + two_in_one, "[var]\n" + two_in_one + "KEY=new\n"},
             {"[var]\nA = 1\n\n# nights\n/if KEY\n/endif\n",
              "[var]\nA = 1\nKEY=new\n\n# nights\n/if KEY\n/endif\n"},
             {"[var]\nKEY = a\n" + condition, "[var]\nKEY = a\n" + condition + "KEY=new\n"},
             {"/if A\n[var]\n/endif\n", "/if A\n[var]\n/endif\n[var]\nKEY=new\n"}}) {
        home.write(name, before);
        ASSERT_EQ(save("new"), Status::ok);
        ASSERT_EQ(save("new"), Status::ok);
        EXPECT_EQ(home.read(name), after);
    }
}

TEST_F(SiteFile, IsLeftAloneWhenAConditionIsNeverClosed) {
    home.write(name, "[var]\n/if NIGHT\n");
    EXPECT_EQ(save("new"), Status::failed);
    EXPECT_EQ(home.read(name), "[var]\n/if NIGHT\n");
}

/// Lines of any kind, some of them so long that they are read as two, in blocks on A and B.
std::string random_lines(std::mt19937& random, int depth = 0) {
    const std::string filler = '#' + std::string(253, ' ');
    const auto lines = std::to_array<std::string>(
        {"[var]", " [var # ]", "[path]", "KEY = 1", "\tKEY=+2 # note", "OTHER = +3", "# KEY = 4",
         "", filler + "[path]", filler + "KEY = 5", "KEY =" + filler.substr(0, 249) + "OTHER = +6",
         std::string("\0[var]", 6)});
    std::string text;
    for (auto count = random() % 7; count > 0; --count) {
        if (depth < 2 && random() % 5 == 0) {
            text += (depth == 0 ? "/if A\n" : " /if(B)\n") + random_lines(random, depth + 1);
            text += "/else\n" + random_lines(random, depth + 1) + "/endif";
        } else {
            text += lines[random() % lines.size()];
        }
        text += random() % 8 == 0 ? "\r\n" : "\n";
    }
    return text;
}

TEST_F(SiteFile, LoadsTheSettingAndAllElseAsBeforeUnderEveryCondition) {
    const auto loaded = [](int conditions) {
        platform::set_environment("A", (conditions & 1) != 0 ? "1" : "");
        platform::set_environment("B", (conditions & 2) != 0 ? "1" : "");
        core::free_environment_store();
        return std::array{core::get_variable("KEY"), core::get_variable("OTHER"),
                          core::get_path("KEY"), core::get_path("OTHER")};
    };
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        const std::string text = random_lines(random);
        home.write(name, text);
        auto expected = std::array{loaded(0), loaded(1), loaded(2), loaded(3)};
        ASSERT_EQ(save("c++#+(00000010)#"), Status::ok) << text;
        for (int conditions = 0; conditions < 4; ++conditions) {
            expected[conditions].front() = "c++#+(00000010)#";
            ASSERT_EQ(loaded(conditions), expected[conditions]) << text;
        }
    }
}

}  // namespace
}  // namespace mvx::mvxsetup
