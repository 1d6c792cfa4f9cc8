/// What the dialogue and the option files settle for a run.
#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

namespace mvx::setmvx {

/// The units of the files that pass 3 writes. The dialogue opens them.
inline constexpr int output_unit = 17;
inline constexpr int log_unit = 21;

/// The files of a run, under their resolved names.
struct FileNames {
    std::string input;  ///< the SET file; the store file when that is reloaded
    std::string store;
    std::string output;
    std::string log;
};

/// The kinds of entity that pass 3 walks.
struct EntityKinds {
    bool solids = false;
    bool surfaces = false;
    bool curves = false;
};

/// The filter of the extended mode. An empty list accepts everything.
struct Selection {
    static constexpr std::size_t max_entries = 10;

    std::vector<int> blocks;
    std::vector<int> types;

    /// True when both lists accept the block, whose SET type is `type`.
    [[nodiscard]] bool selent(int block, int type) const;
};

/// The settings of ?CFG/setcv60.dat.
struct Conversion {
    static constexpr int max_weight_type = 100;
    /// The modes that exchange u and v back. Any other mode does so for no surface.
    enum Reinversion : int { none = 0, composite_surfaces = 1, pole_surfaces = 2, both = 3 };

    int reinversion = none;
    std::bitset<max_weight_type + 1> weight_types;

    [[nodiscard]] bool reinverts_composite_surfaces() const {
        return reinversion == composite_surfaces || reinversion == both;
    }
    [[nodiscard]] bool reinverts_pole_surfaces() const {
        return reinversion == pole_surfaces || reinversion == both;
    }
    /// True when the SET type is listed for its rational poles to be divided by their weights.
    [[nodiscard]] bool divides_by_weights(int type) const {
        return type >= 0 && type <= max_weight_type && weight_types[type];
    }
};

struct Options {
    EntityKinds kinds;
    bool extended = false;  ///< the answer for the kind ended with "*"
    Selection selection;
    bool double_base_surfaces = false;  ///< every face support is written twice
    bool restricted_surfaces = true;    ///< asked for, and without effect on the translation
    bool unrestricted_surfaces = true;  ///< likewise
    bool set32 = false;                 ///< ?CFG/set32.dat exists: cylinders @32 are converted
    bool set40 = false;  ///< ?CFG/set40.dat exists: so are the @40 whose range is not [0, n]
    Conversion conversion;
};

/// Reads ?CFG/setcv60.dat, and reports a mode above 0 on the console. A file that is missing or
/// not understood sets nothing.
[[nodiscard]] Conversion lircnv();

}  // namespace mvx::setmvx
