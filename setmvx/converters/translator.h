/// What the converters share during pass 3.
///
/// A converter returns true unless it logged a problem. It writes its records whole or not at all,
/// and some records are both written and logged.
#pragma once

#include <string_view>

#include "setmvx/dialogue/options.h"
#include "setmvx/entities/entity.h"
#include "setmvx/entities/entity_source.h"
#include "setmvx/output/log.h"
#include "setmvx/output/record_writer.h"

namespace mvx::setmvx {

struct Translator {
    /// All but `names` must outlive it.
    Translator(SetModel& model, const Options& run_options, const FileNames& names,
               const Terminal& terminal)
        : options(run_options),
          source(model, run_options.extended),
          log(model.blocks, names.input, terminal) {}

    /// Begins the records of a surface or a curve with its tag: "@41,17$3" for block 17 as the
    /// third surface, "@21,45 %3.2" for block 45 as the second curve on it.
    void tagsrf(int block);
    void tagcrb(int block);

    /// Logs a block and returns false, for the converter to pass on.
    bool refuse(int block, std::string_view reason);
    /// The same for a block that lacks a sub-block, or has only a part of it.
    bool refuse_without(int block, SubBlockType missing);

    /// Shows in the extended mode which curve a surface is built on.
    void trace_curve(std::string_view label, int block) const;

    const Options& options;
    EntitySource source;
    RecordWriter output;
    Log log;

    bool in_face = false;                  ///< the curves being written restrict a support surface
    SetType surface_type = SetType::none;  ///< of that support, or of the surface being written
    int surface_number = 0;
    int curve_number = 0;  ///< within the face
};

}  // namespace mvx::setmvx
