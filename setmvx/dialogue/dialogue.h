/// The dialogue, which chooses the input, the kind of entity, the output and the options. A user
/// and a batch job answer the same questions.
#pragma once

#include <string>

#include "setmvx/dialogue/options.h"
#include "setmvx/dialogue/terminal.h"
#include "setmvx/reading/record_store.h"
#include "setmvx/reading/set_input.h"

namespace mvx::setmvx {

/// What a run is to do.
struct Request {
    enum class Verdict {
        translate,
        nothing_to_do,  ///< the answer for the input was empty
        refused,        ///< a batch answer was refused, and would be again
    };

    Verdict verdict = Verdict::translate;
    Source source = Source::set_file;
    bool keep_store = false;  ///< the store is saved for a later run
    ReadMode read_mode = ReadMode::direct;
    FileNames files;
    Options options;
    Terminal terminal;
};

/// Holds the dialogue. For a translation it opens the output, the SET file, the file of `store` and
/// the log, which are four different files. The output is written beside its name.
[[nodiscard]] Request scdial(RecordStore& store);

/// Closes those files, and puts the output in its place. A failure is fatal. A run that ends
/// otherwise leaves what was under the output's name as it was.
void scferm(RecordStore& store);

}  // namespace mvx::setmvx
