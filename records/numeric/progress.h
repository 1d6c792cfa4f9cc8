/// The progress bar on the console.
#pragma once

namespace mvx::records {

/// Shows `current` out of `total` as up to 30 stars. A `current` of 0 prints the scale of a new
/// bar.
void prgbar(int total, int current);

/// Returns the cursor to the start of its line.
void prgcr();

/// Clears the console.
void clsscr();

}  // namespace mvx::records
