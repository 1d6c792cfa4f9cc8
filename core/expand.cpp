#include "core/expand.h"

#include <new>
#include <optional>

#include "core/environ.h"
#include "core/mvxerr.h"
#include "platform/path.h"
#include "platform/text.h"

namespace mvx::core {
namespace {

using platform::concat;

/// Bounds on values that refer to themselves, and on those that multiply without filling the
/// buffer. No real setting comes near either.
constexpr int max_depth = 32;
constexpr int max_references = 4096;

/// Texts longer than this are marked with dots in reports.
constexpr std::size_t report_width = 80;

/// All that tells the two kinds of reference apart.
struct ReferenceKind {
    std::string_view name_ends;
    char brace_closer;
    std::optional<std::string> (*lookup)(std::string_view name);
    std::string (*origin)(std::string_view name);
    std::string_view undefined_report;
    const ReportHook& overflow_hook;
    std::string_view overflow_report;
    std::string_view memory_report;
};

const ReferenceKind variable{.name_ends = "$/\\ .,;{()}",
                             .brace_closer = ')',
                             .lookup = get_variable,
                             .origin = variable_origin,
                             .undefined_report = "Undefined variable : '$",
                             .overflow_hook = trace_hook,
                             .overflow_report = "buffer is too small",
                             .memory_report = "no more memeory"};

const ReferenceKind directory_list{.name_ends = "?/\\ .,;{()}",
                                   .brace_closer = '}',
                                   .lookup = get_path,
                                   .origin = path_origin,
                                   .undefined_report = "Undefined path : '?",
                                   .overflow_hook = error_hook,
                                   .overflow_report = "buffer too small",
                                   .memory_report = "no more memory"};

std::string_view dots_after(std::string_view text) {
    return text.size() > report_width ? "..." : "";
}

std::string complaint(std::string_view text, std::string_view dots, std::string_view what) {
    return concat(" expchaine(", text, dots, ") : ", what, " !");
}

/// Takes the name that follows a '$' or '?' off `rest`. Nothing when its bracket is not closed.
std::optional<std::string_view> take_name(std::string_view& rest, const ReferenceKind& kind) {
    if (!rest.starts_with('(') && !rest.starts_with('{')) {
        const std::string_view name = rest.substr(0, rest.find_first_of(kind.name_ends));
        rest.remove_prefix(name.size());
        return name;
    }
    const std::size_t closer = rest.find(rest.starts_with('(') ? ')' : kind.brace_closer);
    if (closer == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view name = rest.substr(1, closer - 1);
    rest.remove_prefix(closer + 1);
    return name;
}

std::string replacement_for(std::string_view name) {
    std::string pattern = get_variable("MVXNULL").value_or("Undefined_$");
    const std::size_t place = pattern.find('$');
    return place == std::string::npos ? pattern : pattern.replace(place, 1, name);
}

class Expansion {
public:
    /// Expands `text` to at most `places` characters.
    Status run(std::string_view text, std::size_t places) {
        const Status status = append(text, places, 0);
        return status == Status::ok && undefined_ ? Status::undefined : status;
    }

    [[nodiscard]] const std::string& result() const { return result_; }

private:
    /// Appends the expansion of `text`; the result may grow to `limit` characters.
    Status append(std::string_view text, std::size_t limit, int depth) {
        text = platform::trim_right(text);
        for (std::string_view rest = text; !rest.empty();) {
            const char c = rest.front();
            rest.remove_prefix(1);
            const bool is_marker = c == '$' || c == '?';
            if (is_marker && !rest.starts_with(c)) {
                const Status status = append_reference(c == '$' ? variable : directory_list, text,
                                                       rest, limit, depth);
                if (status != Status::ok) {
                    return status;
                }
            } else if (result_.size() < limit) {
                result_ += c;
                rest.remove_prefix(is_marker ? 1 : 0);
            } else {
                if (is_marker) {
                    error_hook(complaint(text, c == '$' ? "..." : "", "buffer too small"));
                }
                return Status::too_long;
            }
        }
        return Status::ok;
    }

    /// Appends the value of the reference that starts `rest`, a part of `text`, and takes it off.
    Status append_reference(const ReferenceKind& kind, std::string_view text,
                            std::string_view& rest, std::size_t limit, int depth) try {
        const std::optional<std::string_view> name = take_name(rest, kind);
        if (!name) {
            trace_hook(complaint(text, dots_after(text), "syntax error"));
            return Status::syntax_error;
        }
        const std::string value = value_of(kind, *name);
        if (value.size() > limit - result_.size() || depth == max_depth ||
            ++references_ > max_references) {
            kind.overflow_hook(complaint(text, dots_after(text), kind.overflow_report));
            return Status::too_long;
        }
        if (value.find_first_of("$?") == std::string::npos) {
            result_ += value;
            return Status::ok;
        }
        // The value is expanded in the places that are left, of which one must stay blank.
        return append(value, limit - 1, depth + 1);
    } catch (const std::bad_alloc&) {
        trace_hook(complaint(text, dots_after(text), kind.memory_report));
        return Status::no_memory;
    }

    std::string value_of(const ReferenceKind& kind, std::string_view name) {
        if (const std::optional<std::string> value = kind.lookup(name)) {
            trace_hook(
                concat("  - ", name, " = '", *value, dots_after(*value), "' ", kind.origin(name)));
            return *value;
        }
        error_hook(concat(kind.undefined_report, name, '\''));
        undefined_ = true;
        return replacement_for(name);
    }

    std::string result_;
    int references_ = 0;
    bool undefined_ = false;
};

std::string with_single_separators(std::string_view path) {
    std::string result;
    for (const char c : path) {
        if (!platform::is_separator(c)) {
            result += c;
        } else if (result.ends_with("\\.")) {
            result.pop_back();
        } else if (!result.ends_with(platform::separator)) {
            result += platform::separator;
        }
    }
    return result;
}

enum class Form { text, path };

/// The core of every form: expands `text` in place, as if in a buffer of `size` characters.
Status expand(std::string& text, std::size_t size, Form form) {
    Expansion expansion;
    const Status status = expansion.run(text, size > 0 ? size - 1 : 0);
    if (status == Status::ok || status == Status::undefined) {
        const std::string_view result = platform::trim_right(expansion.result());
        text = form == Form::path ? with_single_separators(result) : std::string(result);
    }
    return status;
}

Status expand_fixed(std::string_view input, std::span<char> output, Form form) {
    std::string text(platform::trim_right(input));
    const bool fits = text.size() <= output.size();
    const Status status = fits ? expand(text, output.size(), form) : Status::too_long;
    platform::assign_padded(output, fits ? text : "");
    return status;
}

}  // namespace

Status expchaine(std::span<char> buffer) {
    return expand_fixed(platform::unpadded(buffer), buffer, Form::text);
}

Status expand_path_buffer(std::span<char> buffer) {
    return expand_fixed(platform::unpadded(buffer), buffer, Form::path);
}

Status expand_string(std::string& text, std::size_t size) { return expand(text, size, Form::text); }

Status expand_path(std::string& text, std::size_t size) {
    return text.size() + 1 >= size ? Status::name_too_long : expand(text, size, Form::path);
}

Status expand_string_fixed(std::string_view input, std::span<char> output) {
    return expand_fixed(input, output, Form::text);
}

Status expand_path_fixed(std::string_view input, std::span<char> output) {
    return expand_fixed(input, output, Form::path);
}

PathResult expanded_path(std::string_view input, std::size_t width) {
    std::string output(width, ' ');
    const Status status = expand_path_fixed(input, output);
    return {status, std::string(platform::unpadded(output))};
}

}  // namespace mvx::core
