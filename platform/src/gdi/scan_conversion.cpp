#include "gdi/scan_conversion.h"

#include <algorithm>
#include <cmath>

namespace win32::gdi {
namespace {

__extension__ typedef __int128 WideInt;

// floor(numerator / denominator) for a positive denominator.
WideInt FloorDivide(WideInt numerator, WideInt denominator) {
    WideInt quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0) {
        --quotient;
    }
    return quotient;
}

WideInt CeilDivide(WideInt numerator, WideInt denominator) {
    return -FloorDivide(-numerator, denominator);
}

struct Crossing {
    std::int64_t x; // the first pixel whose centre is at or right of the crossing
    int direction;  // +1 for an edge going down, -1 going up
};

std::int64_t Clamped(WideInt value) {
    constexpr std::int64_t limit = INT64_MAX / 4;
    return static_cast<std::int64_t>(std::clamp<WideInt>(value, -limit, limit));
}

// Appends [left, right) to a row's sorted runs, joining it to the last run when they meet.
void AddSpan(std::vector<Span>& spans, std::int64_t left, std::int64_t right) {
    if (right <= left) {
        return;
    }
    if (!spans.empty() && spans.back().right >= left) {
        spans.back().right = std::max(spans.back().right, right);
        return;
    }
    spans.push_back(Span{left, right});
}

// The largest d with d of the given parity and d^2 * heightSquared <= limit, or -1 when none.
std::int64_t WidestOffset(WideInt limit, WideInt heightSquared, int parity) {
    if (limit < 0) {
        return -1;
    }
    const long double estimate =
        std::sqrt(static_cast<long double>(limit) / static_cast<long double>(heightSquared));
    auto d = static_cast<std::int64_t>(estimate) + 2;
    const auto fits = [&](std::int64_t offset) {
        return static_cast<WideInt>(offset) * offset * heightSquared <= limit;
    };
    while (d >= 0 && !fits(d)) {
        --d;
    }
    while (fits(d + 1)) {
        ++d;
    }
    if (d >= 0 && (d & 1) != parity) {
        --d;
    }
    return d;
}

// The ellipse's run on row y, exact for boxes up to 2^24 pixels a side. The run is symmetric
// about the box's centre, so it is found by its left end and mirrored.
bool EllipseSpanAt(const raster::Extent& box, std::int64_t y, Span& span) {
    const std::int64_t width = box.right - box.left;
    const std::int64_t height = box.bottom - box.top;
    if (width <= 0 || height <= 0 || y < box.top || y >= box.bottom) {
        return false;
    }
    // With centre offsets doubled to stay whole: (dx / width)^2 + (dy / height)^2 <= 1.
    const std::int64_t dy = 2 * y + 1 - (box.top + box.bottom);
    const int parity = static_cast<int>((1 - box.left - box.right) & 1);
    std::int64_t widest = 0;
    constexpr std::int64_t exactSide = std::int64_t{1} << 24;
    if (width <= exactSide && height <= exactSide) {
        const WideInt heightSquared = static_cast<WideInt>(height) * height;
        const WideInt limit =
            static_cast<WideInt>(width) * width * (heightSquared - static_cast<WideInt>(dy) * dy);
        widest = WidestOffset(limit, heightSquared, parity);
    } else {
        const long double t = static_cast<long double>(dy) / static_cast<long double>(height);
        const long double half =
            static_cast<long double>(width) * std::sqrt(std::max(0.0L, 1 - t * t));
        widest = static_cast<std::int64_t>(std::floor(half));
        if ((widest & 1) != parity) {
            --widest;
        }
    }
    if (widest < 0) {
        return false;
    }
    // dx = 2x + 1 - (left + right) = -widest at the run's first pixel.
    const std::int64_t first = (box.left + box.right - 1 - widest) / 2;
    span = Span{first, box.left + box.right - first};
    return span.right > span.left;
}

} // namespace

std::vector<RowSpans> PolygonRows(const std::vector<std::vector<Vertex>>& outlines, FillRule rule,
                                  const RowWindow& rows) {
    struct Edge {
        Vertex upper; // smaller y
        Vertex lower;
        int direction;
    };
    std::vector<Edge> edges;
    std::int64_t top = INT64_MAX;
    std::int64_t bottom = INT64_MIN;
    for (const std::vector<Vertex>& outline : outlines) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vertex from = outline[i];
            const Vertex to = outline[(i + 1) % outline.size()];
            if (from.y == to.y) {
                continue; // a horizontal edge crosses no pixel centre
            }
            const bool down = from.y < to.y;
            edges.push_back(Edge{down ? from : to, down ? to : from, down ? 1 : -1});
            top = std::min(top, edges.back().upper.y);
            bottom = std::max(bottom, edges.back().lower.y);
        }
    }
    std::vector<RowSpans> result;
    std::vector<Crossing> crossings;
    for (std::int64_t y = std::max(top, rows.top); y < std::min(bottom, rows.bottom); ++y) {
        crossings.clear();
        for (const Edge& edge : edges) {
            // The edge crosses the row's centre line y + 1/2 when upper.y <= y < lower.y.
            if (y < edge.upper.y || y >= edge.lower.y) {
                continue;
            }
            // x - 1/2 at the crossing, over a positive denominator, all doubled to stay whole.
            const WideInt rise = static_cast<WideInt>(edge.lower.y) - edge.upper.y;
            const WideInt numerator =
                (2 * static_cast<WideInt>(edge.upper.x) - 1) * rise +
                (2 * static_cast<WideInt>(y) + 1 - 2 * static_cast<WideInt>(edge.upper.y)) *
                    (static_cast<WideInt>(edge.lower.x) - edge.upper.x);
            crossings.push_back(Crossing{Clamped(CeilDivide(numerator, 2 * rise)), edge.direction});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        RowSpans row{y, {}};
        int count = 0;
        std::int64_t insideFrom = 0;
        for (const Crossing& crossing : crossings) {
            const int next = rule == FillRule::Alternate ? count ^ 1 : count + crossing.direction;
            if (count == 0 && next != 0) {
                insideFrom = crossing.x;
            } else if (count != 0 && next == 0) {
                AddSpan(row.spans, insideFrom, crossing.x);
            }
            count = next;
        }
        if (!row.spans.empty()) {
            result.push_back(std::move(row));
        }
    }
    return result;
}

std::vector<RowSpans> EllipseRows(const raster::Extent& box, const RowWindow& rows) {
    std::vector<RowSpans> result;
    Span span;
    for (std::int64_t y = std::max(box.top, rows.top); y < std::min(box.bottom, rows.bottom); ++y) {
        if (EllipseSpanAt(box, y, span)) {
            result.push_back(RowSpans{y, {span}});
        }
    }
    return result;
}

std::vector<RowSpans> RoundRectRows(const raster::Extent& box, std::int64_t cornerWidth,
                                    std::int64_t cornerHeight, const RowWindow& rows) {
    const std::int64_t width = box.right - box.left;
    const std::int64_t height = box.bottom - box.top;
    std::vector<RowSpans> result;
    if (width <= 0 || height <= 0) {
        return result;
    }
    // Corners larger than the box are as large as the box; a flat corner is a square one.
    cornerWidth = std::min(cornerWidth, width);
    cornerHeight = std::min(cornerHeight, height);
    const bool square = cornerWidth <= 0 || cornerHeight <= 0;
    const raster::Extent topCorner{box.left, box.top, box.left + cornerWidth,
                                   box.top + cornerHeight};
    const raster::Extent bottomCorner{box.left, box.bottom - cornerHeight, box.left + cornerWidth,
                                      box.bottom};
    for (std::int64_t y = std::max(box.top, rows.top); y < std::min(box.bottom, rows.bottom); ++y) {
        Span span{box.left, box.right};
        const bool inTop = !square && y < box.top + cornerHeight / 2;
        const bool inBottom = !square && !inTop && y >= box.bottom - cornerHeight / 2;
        if (inTop || inBottom) {
            Span corner;
            if (!EllipseSpanAt(inTop ? topCorner : bottomCorner, y, corner)) {
                continue;
            }
            span = Span{corner.left, box.left + box.right - corner.left};
        }
        result.push_back(RowSpans{y, {span}});
    }
    return result;
}

} // namespace win32::gdi
