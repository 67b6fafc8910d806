#include "gdi/figure_rows.h"

#include <algorithm>

namespace win32::gdi {

using raster::Extent;

namespace {

// The figures here are convex: each row is one run, from its first run's left to its last's
// right.
Span RowRun(const RowSpans& row) {
    return Span{row.spans.front().left, row.spans.back().right};
}

// The rows of `figure` in [window.top, window.bottom) less the pixels that have one of their
// four neighbours outside it; `figure` holds the rows one beyond the window too.
std::vector<RowSpans> WithoutEdge(const std::vector<RowSpans>& figure, const RowWindow& window) {
    std::vector<RowSpans> result;
    for (std::size_t index = 1; index + 1 < figure.size(); ++index) {
        const RowSpans& row = figure[index];
        const RowSpans& above = figure[index - 1];
        const RowSpans& below = figure[index + 1];
        if (row.y < window.top || row.y >= window.bottom || above.y != row.y - 1 ||
            below.y != row.y + 1) {
            continue;
        }
        const Span run = RowRun(row);
        const Span left = RowRun(above);
        const Span right = RowRun(below);
        const std::int64_t from = std::max({run.left + 1, left.left, right.left});
        const std::int64_t to = std::min({run.right - 1, left.right, right.right});
        if (from < to) {
            result.push_back(RowSpans{row.y, {Span{from, to}}});
        }
    }
    return result;
}

// The rows of `figure` in the window, each cut down to where `other` has a row too.
std::vector<RowSpans> Intersection(const std::vector<RowSpans>& figure,
                                   const std::vector<RowSpans>& other) {
    std::vector<RowSpans> result;
    auto match = other.begin();
    for (const RowSpans& row : figure) {
        while (match != other.end() && match->y < row.y) {
            ++match;
        }
        if (match == other.end() || match->y != row.y) {
            continue;
        }
        const Span run = RowRun(row);
        const Span cut = RowRun(*match);
        if (std::max(run.left, cut.left) < std::min(run.right, cut.right)) {
            result.push_back(RowSpans{
                row.y, {Span{std::max(run.left, cut.left), std::min(run.right, cut.right)}}});
        }
    }
    return result;
}

// The rows of `outer` in the window less the runs of `inner`, which lies inside it.
std::vector<RowSpans> Ring(const std::vector<RowSpans>& outer, const std::vector<RowSpans>& inner,
                           const RowWindow& window) {
    std::vector<RowSpans> result;
    auto hole = inner.begin();
    for (const RowSpans& row : outer) {
        if (row.y < window.top || row.y >= window.bottom) {
            continue;
        }
        while (hole != inner.end() && hole->y < row.y) {
            ++hole;
        }
        const Span run = RowRun(row);
        if (hole == inner.end() || hole->y != row.y) {
            result.push_back(row);
            continue;
        }
        const Span cut = RowRun(*hole);
        result.push_back(RowSpans{row.y, {Span{run.left, cut.left}, Span{cut.right, run.right}}});
    }
    return result;
}

} // namespace

Extent Grown(const Extent& box, std::int64_t grow) {
    return Extent{box.left - grow, box.top - grow, box.right + grow, box.bottom + grow};
}

FigureParts FigureOf(const Extent& box, const PenStroke& stroke, const FigureRows& rowsOf,
                     const RowWindow& rows) {
    FigureParts parts;
    if (!stroke.draws) {
        parts.inside = rowsOf(Extent{box.left, box.top, box.right - 1, box.bottom - 1}, 0, rows);
        return parts;
    }
    if (box.IsEmpty()) {
        return parts;
    }
    const std::int64_t before = stroke.insideFrame ? 0 : (stroke.width - 1) / 2;
    const std::int64_t after = stroke.insideFrame ? stroke.width - 1 : stroke.width / 2;
    // The outline is the figure the pen's outer edge makes less the one its inner edge makes,
    // and at least the outer figure's edge pixels, so that no thin part of it breaks.
    const std::vector<RowSpans> outer =
        rowsOf(box, before, RowWindow{rows.top - 1, rows.bottom + 1});
    parts.inside = Intersection(rowsOf(box, -(after + 1), rows), WithoutEdge(outer, rows));
    parts.outline = Ring(outer, parts.inside, rows);
    return parts;
}

} // namespace win32::gdi
