/*
 * Writes curve entities as output records. A block number enters at the dispatcher, which reads
 * the entity, tags it and picks a converter by curve type. Each converter checks that its
 * sub-block was read, logs a refusal when it was not, and otherwise leaves the layout to a writer
 * that knows only the output. The translator's in-face flag must be set before the call, because
 * it turns lines and polylines into restrictions instead of free curves. Composite curves are the
 * exception to the simple path: they go back to the source and read their segments one at a time.
 */
#include "setmvx/converters/curves.h"

#include <cmath>

#include "platform/text.h"
#include "records/numeric/fatal.h"
#include "records/numeric/number_texts.h"
#include "setmvx/entities/blocks.h"
#include "setmvx/entities/sub_blocks.h"

namespace mvx::setmvx {
namespace {

// A restriction is a single record, so its header has to announce exactly the points that follow.
// The closure is checked before the header goes out. A closed polyline repeats its first point at
// the end: a triangle of 3 points announces 4 and writes 4.
void write_restriction(RecordWriter& output, const Polyline& polyline) {
    const bool closed = polyline.closure == Closure::closed;
    if (!closed && polyline.closure != Closure::open) {
        records::errfat("tsb3", "Illegal j3 = %", {static_cast<int>(polyline.closure)});
    }
    const auto count = static_cast<int>(polyline.points.size());
    output.wrtsep(closed ? count + 1 : count, 0, RecordKind::restriction);
    for (const Vector& point : polyline.points) {
        output.wrtr3(point);
    }
    if (closed) {
        output.wrtr3(polyline.points.front());
    }
}

// Outside a face each side becomes a line record of its own. The first side carries no label and
// the later ones name their end point: with 4 points the second side is labelled "#3  3/4". A
// closed polyline gets one more side, from the last point back to the first.
void write_sides(RecordWriter& output, const Polyline& polyline) {
    const std::vector<Vector>& points = polyline.points;
    const auto count = static_cast<int>(points.size());
    for (int i = 1; i < count; ++i) {
        if (i > 1) {
            output.wrtcom(platform::concat("#3  ", records::intstr(i + 1), '/', count));
        }
        tblseg(output, {points[i - 1], points[i]});
    }
    if (polyline.closure == Closure::closed) {
        tblseg(output.wrtcom("#3  closing"), {points.back(), points.front()});
    }
}

/// The number of the segment in which a parameter of a composite curve lies. A whole parameter lies
/// at the start of the next one.
float segment_at(float parameter) { return std::trunc(parameter + 1); }

/// The part of segment `k` that lies within the range of the whole curve.
Range trimmed_range(const Range& whole, float k, const Range& own) {
    // Maps a parameter of the whole curve into the segment's own range. For k = 2, parameter 1.25
    // lies 1.25 - 2 + 1 = 0.25 of the way through, so an own range of [0,1] gives 0.25.
    const auto within = [&](float parameter) {
        return own.start + (parameter - k + 1) * (own.end - own.start);
    };
    // Only the segments that hold an end of the whole range are cut; those between keep the full
    // unit range. An end of 3 on a curve of three segments falls in segment 4, which is not there,
    // so segment 3 also runs to its full end.
    return {k == segment_at(whole.start) ? within(whole.start) : unit_range.start,
            k == segment_at(whole.end) ? within(whole.end) : unit_range.end};
}

void write_segment(RecordWriter& output, const Segment& segment, const Range& range) {
    const auto count = static_cast<int>(segment.coefficients.size());
    output.wrtcom("#21");
    // The plain polynomial record has no line for a range. A trimmed segment therefore needs the
    // other record kind, with its range between the header and the coefficients.
    if (range == unit_range) {
        output.wrtsep(count, 0, RecordKind::polynomial);
    } else {
        output.wrtsep(count, 0, RecordKind::trimmed_segment);
        output.wrtcom("udeb ufin").wrtr2(range);
    }
    output.write_coefficients(segment.coefficients);
}

}  // namespace

bool trtcrb(Translator& translator, int block) {
    const Entity entity = rdbloc(translator.source, block);
    translator.tagcrb(block);
    // The switch asks curve_type and not the type of the entity, so that a simple face reaches the
    // converter of the curve it holds.
    switch (curve_type(translator.source, entity)) {
    case SetType::line:
        return tbl2(translator, entity);
    case SetType::polyline:
        return tbl3(translator, entity);
    case SetType::arc:
        return tbl10(translator, entity);
    case SetType::composite_curve:
        return tbl20(translator, entity);
    case SetType::pole_curve:
        return tbl21(translator, entity);
    default:
        return translator.refuse(block, "Type de courbe pas traite");
    }
}

bool tbl2(Translator& translator, const Entity& entity) {
    if (!entity.line) {
        return translator.refuse_without(entity.block, SubBlockType::line);
    }
    tbllin(translator.output, *entity.line, translator.in_face);
    return true;
}

bool tbl3(Translator& translator, const Entity& entity) {
    if (!entity.polyline) {
        return translator.refuse_without(entity.block, SubBlockType::polyline);
    }
    tsb3(translator.output, *entity.polyline, translator.in_face);
    return true;
}

bool tbl10(Translator& translator, const Entity& entity) {
    if (!entity.arc) {
        return translator.refuse_without(entity.block, SubBlockType::arc);
    }
    tblarc(translator.output, *entity.arc);
    return true;
}

bool tbl20(Translator& translator, const Entity& entity) {
    if (!entity.composite_curve) {
        return translator.refuse_without(entity.block, SubBlockType::composite_curve);
    }
    EntitySource& source = translator.source;
    const Dictionary dictionary = rddic(source, entity.block);
    const Range whole = entity.composite_curve->range;
    // Compared after the loop, to tell a curve that gave no record at all from one that was
    // written in part.
    const std::int64_t records_before = translator.output.record_count();
    bool ok = true;
    float k = 0;
    for (const SubBlock& sub_block : pieces(source, entity.block, SubBlockType::segment, "tbl20")) {
        ++k;
        // Segments outside the whole range are counted but never read. For a range of [1.25, 2.5]
        // the first is skipped, and segments 2 and 3 are written from 0.25 and up to 0.5.
        if (k < segment_at(whole.start) || k > segment_at(whole.end)) {
            continue;
        }
        // The store must stand at the content of this sub-block before sb21 reads from it.
        source.store.setrec(sub_block.content());
        const Segment segment = sb21(source, dictionary);
        if (segment.range != unit_range) {
            // The refusal decides the result, but the segment is still written. A later good
            // segment does not set the result back to true.
            ok = translator.refuse(entity.block, not_unit_range);
        }
        write_segment(translator.output, segment, trimmed_range(whole, k, segment.range));
    }
    if (translator.output.record_count() == records_before) {
        return translator.refuse_without(entity.block, SubBlockType::segment);
    }
    return ok;
}

void tbllin(RecordWriter& output, const Line& line, bool in_face) {
    output.wrtsep(2, 0, in_face ? RecordKind::restriction : RecordKind::free_curve);
    output.wrtr3(line.start);
    output.wrtr3(line.end);
}

void tblseg(RecordWriter& output, const Line& line) { tbllin(output, line, false); }

void tsb3(RecordWriter& output, const Polyline& polyline, bool in_face) {
    if (in_face) {
        write_restriction(output, polyline);
    } else {
        write_sides(output, polyline);
    }
}

// The order of the lines is the layout of the record: angles, radius, centre, the matrix row by
// row, then the translation. The centre is given before the frame applies, so callers may pass a
// zero centre and place the arc through the frame alone.
void tblarc(RecordWriter& output, const Arc& arc) {
    output.wrtsep(2, 0, RecordKind::arc);
    output.wrtcom("udeb, ufin").wrtr2(arc.angles);
    output.wrtcom("rayon, radins").wrtr1(arc.radius);
    output.wrtcom("centre").wrtr3(arc.centre);
    output.wrtcom("matrice de transformation");
    for (std::size_t i = 0; i < arc.frame.matrix.columns.size(); ++i) {
        output.wrtr3(arc.frame.matrix.row(i));
    }
    output.wrtcom("vecteur de translation").wrtr3(arc.frame.translation);
}

}  // namespace mvx::setmvx
