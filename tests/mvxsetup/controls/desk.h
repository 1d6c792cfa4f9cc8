/// A fixture for controls: an installation, a fresh state of the program, the kit, and a window to
/// put them in.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mvxsetup/state.h"
#include "tests/mvxsetup/driver.h"
#include "tests/support/scratch.h"

namespace mvx::test {

/// Notes the events of the program that none of its controls handles.
class ListeningWindow : public kit::Window {
public:
    ListeningWindow() : Window(kit::Region{0, 0, 60, 10}) {}

    kit::EventCode event(const kit::Event& event) override {
        const kit::EventCode result = Window::event(event);
        if (result != kit::events::none || event.type <= 0) {
            return result;
        }
        heard.push_back(event.type);
        last_data = event.data;
        return answer;
    }

    std::vector<kit::EventCode> heard;
    kit::Data last_data;
    kit::EventCode answer = kit::events::accepted;
};

class Desk : public ::testing::Test {
protected:
    Desk() { kit::window_manager().add(window); }

    /// The full path, as the browser spells it, of a name in the installation.
    [[nodiscard]] std::string full(std::string_view name) const {
        return "c:" + home.normalised(name);
    }

    [[nodiscard]] static std::vector<std::string> texts_in(const kit::Container& list) {
        std::vector<std::string> texts;
        for (const auto& entry : list.children()) {
            texts.push_back(entry->text());
        }
        return texts;
    }

    Installation home;
    mvxsetup::SetupState state;  ///< outlives the controls, which use it
    Driver driver;
    ListeningWindow window;
};

}  // namespace mvx::test
