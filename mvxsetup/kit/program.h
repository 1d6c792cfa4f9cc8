/// What a program gives the kit, and the entry point that runs it.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mvxsetup/kit/object.h"

namespace mvx::kit {

class Application;

/// A row of the object table: how to build one kind of object from its definition. The function
/// may hold what the program gives its objects.
struct ObjectKind {
    KindId id;
    std::function<std::unique_ptr<Object>(const Definition& definition)> create;
    std::string_view class_name;
};

/// The creation function of a class.
template <typename Kind>
[[nodiscard]] std::unique_ptr<Object> create(const Definition& definition) {
    return std::make_unique<Kind>(definition);
}

/// A row of the user-function table: a function that the data file may give an object by its id.
struct NumberedFunction {
    int id;
    EventCode (*function)(Object& object, const Event& event);
};

struct Program {
    std::vector<ObjectKind> object_table;
    std::span<const NumberedFunction> user_functions;
    void (*initialise)() = [] {};  ///< runs whenever a window manager is built
};

/// How the host started the program.
struct Launch {
    std::vector<std::string> command_line;  ///< starts with the program's own name
    bool previous_instance = false;         ///< the host knows of one that is still running
};

/// Builds the application, runs `main_routine` in it and returns its result. Beside a previous
/// instance it returns 1 at once.
int WinMain(Launch launch, const Program& program,
            const std::function<int(Application& application)>& main_routine);

}  // namespace mvx::kit
