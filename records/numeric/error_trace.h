/// The error trace, by which each program of a machining chain learns that the one before it died.
///
/// $TMP/erreur.tmp names the running program and is deleted at a normal end. Fatal reports are
/// collected in $TMP/mvxerror.prg. Every stop in here ends the program with status 1.
#pragma once

#include <string_view>

namespace mvx::records {

enum class TraceStart : int { check_previous = 0, skip_check = 1 };

/// Names the running program in the trace, by at most 80 characters.
void set_program_id(std::string_view id);

/// Starts the trace, once in a process. Stops when the previous program failed, or when erreur.tmp
/// cannot be written.
void trtdeb(TraceStart start);
/// `set_program_id`, then `trtdeb`.
void trtide(TraceStart start, std::string_view id);

/// The normal end of the trace.
void trtfin();
inline void trtend() { trtfin(); }

/// Prints a dated report, appends it to mvxerror.prg and stops. erreur.tmp stays.
[[noreturn]] void trterr(int number, std::string_view message);

/// Prints a line and appends it to mvxerror.prg.
void trtmsg(std::string_view text);

}  // namespace mvx::records
