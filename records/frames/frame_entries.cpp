#include "records/frames/frame_entries.h"

#include <algorithm>

#include "platform/text.h"

namespace mvx::records {
namespace {

int first_undefined_slot() {
    for (int slot = first_free_slot; slot <= last_slot; ++slot) {
        if (!frame_slot(slot)->defined) {
            return slot;
        }
    }
    return any_free_slot;
}

/// Settles the slot and the name, then calls `define` with the name.
template <typename Definition>
std::optional<core::Status> define_slot(int& slot, std::string_view name, Definition define) {
    constexpr std::size_t max_name_length = 127;
    if (slot == cad_slot) {
        return std::nullopt;
    }
    if (slot == any_free_slot) {
        slot = first_undefined_slot();
    }
    name = platform::trim_right(name);
    if (frame_slot(slot) == nullptr || name.size() > max_name_length) {
        return core::Status::failed;
    }
    return define(name);
}

core::Status transform_copies(int slot, std::span<const Vec3> in, std::span<Vec3> out,
                              core::Status (*transform)(int, std::span<Vec3>)) {
    if (out.size() < in.size()) {
        return core::Status::failed;
    }
    if (in.data() != out.data()) {
        std::ranges::copy(in, out.begin());
    }
    return transform(slot, out.first(in.size()));
}

}  // namespace

std::optional<core::Status> repdef(int& slot, std::string_view name) {
    return define_slot(slot, name, [&](auto file) { return frame_define(slot, file); });
}

std::optional<core::Status> repdfs(int& slot, float scale, std::string_view name) {
    return define_slot(slot, name,
                       [&](auto file) { return frame_define_scaled(slot, scale, file); });
}

std::optional<core::Status> repchg(int& slot, std::string_view name) {
    return define_slot(slot, name, [&](auto file) { return frame_define_searched(slot, file); });
}

std::optional<core::Status> repchs(int& slot, float scale, std::string_view name) {
    return define_slot(slot, name,
                       [&](auto file) { return frame_define_searched_scaled(slot, scale, file); });
}

core::Status repmat(int slot, Matrix& matrix) { return frame_get_matrix(slot, matrix); }

core::Status repinv(int slot, Matrix& matrix) { return frame_get_inverse(slot, matrix); }

core::Status repptd(int slot, const Vec3& in, Vec3& out) {
    out = in;
    return frame_point_direct(slot, out);
}

core::Status reppti(int slot, const Vec3& in, Vec3& out) {
    out = in;
    return frame_point_inverse(slot, out);
}

core::Status repvcd(int slot, const Vec3& in, Vec3& out) {
    out = in;
    return frame_vector_direct(slot, out);
}

core::Status repvci(int slot, const Vec3& in, Vec3& out) {
    out = in;
    return frame_vector_inverse(slot, out);
}

core::Status repnpd(int slot, std::span<const Vec3> in, std::span<Vec3> out) {
    return transform_copies(slot, in, out, frame_points_direct);
}

core::Status repnpi(int slot, std::span<const Vec3> in, std::span<Vec3> out) {
    return transform_copies(slot, in, out, frame_points_inverse);
}

core::Status repnvd(int slot, std::span<const Vec3> in, std::span<Vec3> out) {
    return transform_copies(slot, in, out, frame_vectors_direct);
}

core::Status repnvi(int slot, std::span<const Vec3> in, std::span<Vec3> out) {
    return transform_copies(slot, in, out, frame_vectors_inverse);
}

}  // namespace mvx::records
