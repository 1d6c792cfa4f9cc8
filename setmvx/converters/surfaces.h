/// The converters of surfaces, named after their SET types.
#pragma once

#include "setmvx/converters/translator.h"

namespace mvx::setmvx {

/// Whether a surface is written for itself, or for a face that restricts it.
enum class SurfaceUse { alone, support };

/// Marks a block as treated, reads it and hands it to its converter. A surface that is logged gives
/// its number back.
bool trtsrf(Translator& translator, int block, SurfaceUse use);

/// A plane.
bool tbl31(Translator& translator, const Entity& entity);
/// A circular cylinder, written as a tabulated one.
bool tbl32(Translator& translator, const Entity& entity);
/// A cone, written as a ruled surface between two arcs. It can be no support.
bool tbl33(Translator& translator, const Entity& entity, SurfaceUse use);
/// A surface of revolution, with its generatrix.
bool tbl36(Translator& translator, const Entity& entity);
/// A tabulated cylinder, with its directrix.
bool tbl37(Translator& translator, const Entity& entity);
/// A ruled surface, with its two curves between markers. The second curve gives the result.
bool tbl38(Translator& translator, const Entity& entity);
/// A composite surface: its patches, behind the record of their grid where one is needed.
bool tbl40(Translator& translator, const Entity& entity, SurfaceUse use);
/// A pole surface.
bool tbl41(Translator& translator, const Entity& entity);

/// The record of a plane.
void tblpln(RecordWriter& output, const ParametricPlane& plane);

}  // namespace mvx::setmvx
