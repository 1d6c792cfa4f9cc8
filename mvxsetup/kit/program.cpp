#include "mvxsetup/kit/program.h"

#include <utility>

#include "mvxsetup/kit/application.h"
#include "platform/program.h"

namespace mvx::kit {

int WinMain(Launch launch, const Program& program,
            const std::function<int(Application& application)>& main_routine) {
    if (launch.previous_instance) {
        return platform::exit_failure;
    }
    Application application(std::move(launch.command_line), program);
    return main_routine(application);
}

}  // namespace mvx::kit
