/// The frame table as the numeric programs call it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/status.h"
#include "records/frames/reperes.h"

namespace mvx::records {

/// Asks for the first free slot, whose number then takes its place.
inline constexpr int any_free_slot = 0;

// Defining a slot by a name, which loses its trailing blanks: as it is (`repdef`), or along the
// search path (`repchg`), and each with a scale. CAD is never redefined, and gives no status.

[[nodiscard]] std::optional<core::Status> repdef(int& slot, std::string_view name);
[[nodiscard]] std::optional<core::Status> repdfs(int& slot, float scale, std::string_view name);
[[nodiscard]] std::optional<core::Status> repchg(int& slot, std::string_view name);
[[nodiscard]] std::optional<core::Status> repchs(int& slot, float scale, std::string_view name);

/// The composed matrix of a slot, and its inverse.
[[nodiscard]] core::Status repmat(int slot, Matrix& matrix);
[[nodiscard]] core::Status repinv(int slot, Matrix& matrix);

// A point (pt) or a vector (vc), into CALCUL (d) or from it (i). On failure `out` is a copy.

[[nodiscard]] core::Status repptd(int slot, const Vec3& in, Vec3& out);
[[nodiscard]] core::Status reppti(int slot, const Vec3& in, Vec3& out);
[[nodiscard]] core::Status repvcd(int slot, const Vec3& in, Vec3& out);
[[nodiscard]] core::Status repvci(int slot, const Vec3& in, Vec3& out);

// The same for many points (np) or vectors (nv). An `out` that is too short fails.

[[nodiscard]] core::Status repnpd(int slot, std::span<const Vec3> in, std::span<Vec3> out);
[[nodiscard]] core::Status repnpi(int slot, std::span<const Vec3> in, std::span<Vec3> out);
[[nodiscard]] core::Status repnvd(int slot, std::span<const Vec3> in, std::span<Vec3> out);
[[nodiscard]] core::Status repnvi(int slot, std::span<const Vec3> in, std::span<Vec3> out);

}  // namespace mvx::records
