/// The converters of curves, named after their SET types. Whether a curve lies in a face decides
/// the kind of its record.
#pragma once

#include <string_view>

#include "setmvx/converters/translator.h"

namespace mvx::setmvx {

/// The reason logged for a curve that is written although its range is lost.
inline constexpr std::string_view not_unit_range = "[udeb,ufin] <> [0,1]";

/// Reads a block and hands it to its converter. A simple face stands for the curve that it holds.
bool trtcrb(Translator& translator, int block);

/// A line.
bool tbl2(Translator& translator, const Entity& entity);
/// A polyline.
bool tbl3(Translator& translator, const Entity& entity);
/// A circle arc.
bool tbl10(Translator& translator, const Entity& entity);
/// A composite curve: a record for each segment within its range.
bool tbl20(Translator& translator, const Entity& entity);
/// A pole curve.
bool tbl21(Translator& translator, const Entity& entity);

// Their records.

void tbllin(RecordWriter& output, const Line& line, bool in_face);
/// A line as outside a face, wherever it lies.
void tblseg(RecordWriter& output, const Line& line);
/// One record in a face, where an unknown closure is fatal; else one for each segment.
void tsb3(RecordWriter& output, const Polyline& polyline, bool in_face);
void tblarc(RecordWriter& output, const Arc& arc);

}  // namespace mvx::setmvx
