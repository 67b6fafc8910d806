#include "gdi/region.h"

#include <algorithm>
#include <iterator>

namespace win32::gdi {
namespace {

bool Keeps(Region::Operation operation, bool inFirst, bool inSecond) {
    switch (operation) {
    case Region::Operation::And:
        return inFirst && inSecond;
    case Region::Operation::Or:
        return inFirst || inSecond;
    case Region::Operation::Xor:
        return inFirst != inSecond;
    case Region::Operation::Diff:
        return inFirst && !inSecond;
    }
    return false;
}

// The runs of one row of the combination: a sweep over the edges of both rows.
std::vector<Span> CombineSpans(const std::vector<Span>& first, const std::vector<Span>& second,
                               Region::Operation operation) {
    std::vector<std::int64_t> edges;
    edges.reserve(2 * (first.size() + second.size()));
    for (const std::vector<Span>* spans : {&first, &second}) {
        for (const Span& span : *spans) {
            edges.push_back(span.left);
            edges.push_back(span.right);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<Span> result;
    auto inFirst = first.begin();
    auto inSecond = second.begin();
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const std::int64_t left = edges[i];
        const std::int64_t right = edges[i + 1];
        while (inFirst != first.end() && inFirst->right <= left) {
            ++inFirst;
        }
        while (inSecond != second.end() && inSecond->right <= left) {
            ++inSecond;
        }
        const bool a = inFirst != first.end() && inFirst->left <= left;
        const bool b = inSecond != second.end() && inSecond->left <= left;
        if (!Keeps(operation, a, b)) {
            continue;
        }
        if (!result.empty() && result.back().right == left) {
            result.back().right = right;
        } else {
            result.push_back(Span{left, right});
        }
    }
    return result;
}

} // namespace

std::int64_t Region::Clamp(std::int64_t coordinate) {
    return std::clamp(coordinate, smallestCoordinate, largestCoordinate);
}

raster::Extent Region::Clamp(const raster::Extent& rect) {
    return raster::Extent{Clamp(rect.left), Clamp(rect.top), Clamp(rect.right), Clamp(rect.bottom)};
}

Region Region::FromRect(const raster::Extent& given) {
    Region region;
    const raster::Extent rect = Clamp(given);
    if (!rect.IsEmpty()) {
        region.bands.push_back(Band{rect.top, rect.bottom, {Span{rect.left, rect.right}}});
    }
    return region;
}

Region Region::FromRows(const std::vector<RowSpans>& rows) {
    Region region;
    for (const RowSpans& row : rows) {
        region.AppendBand(row.y, row.y + 1, row.spans);
    }
    return region;
}

void Region::AppendBand(std::int64_t top, std::int64_t bottom, std::vector<Span> spans) {
    if (spans.empty() || bottom <= top) {
        return;
    }
    if (!bands.empty() && bands.back().bottom == top && bands.back().spans == spans) {
        bands.back().bottom = bottom;
        return;
    }
    bands.push_back(Band{top, bottom, std::move(spans)});
}

Region Region::Combine(const Region& first, const Region& second, Operation operation) {
    // Every row between two consecutive band edges of either region has the same runs.
    std::vector<std::int64_t> edges;
    for (const Region* region : {&first, &second}) {
        for (const Band& band : region->bands) {
            edges.push_back(band.top);
            edges.push_back(band.bottom);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    static const std::vector<Span> none;
    Region result;
    auto inFirst = first.bands.begin();
    auto inSecond = second.bands.begin();
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const std::int64_t top = edges[i];
        while (inFirst != first.bands.end() && inFirst->bottom <= top) {
            ++inFirst;
        }
        while (inSecond != second.bands.end() && inSecond->bottom <= top) {
            ++inSecond;
        }
        const std::vector<Span>& a =
            inFirst != first.bands.end() && inFirst->top <= top ? inFirst->spans : none;
        const std::vector<Span>& b =
            inSecond != second.bands.end() && inSecond->top <= top ? inSecond->spans : none;
        result.AppendBand(top, edges[i + 1], CombineSpans(a, b, operation));
    }
    return result;
}

bool Region::FitsAfterOffset(std::int64_t dx, std::int64_t dy) const {
    const raster::Extent bounds = Bounds();
    return IsEmpty() ||
           (bounds.left + dx >= smallestCoordinate && bounds.top + dy >= smallestCoordinate &&
            bounds.right + dx <= largestCoordinate + 1 &&
            bounds.bottom + dy <= largestCoordinate + 1);
}

void Region::Offset(std::int64_t dx, std::int64_t dy) {
    for (Band& band : bands) {
        band.top += dy;
        band.bottom += dy;
        for (Span& span : band.spans) {
            span.left += dx;
            span.right += dx;
        }
    }
}

raster::Extent Region::Bounds() const {
    if (bands.empty()) {
        return raster::Extent{};
    }
    raster::Extent bounds{bands.front().spans.front().left, bands.front().top,
                          bands.front().spans.back().right, bands.back().bottom};
    for (const Band& band : bands) {
        bounds.left = std::min(bounds.left, band.spans.front().left);
        bounds.right = std::max(bounds.right, band.spans.back().right);
    }
    return bounds;
}

const std::vector<Span>* Region::SpansAt(std::int64_t y) const {
    const auto band =
        std::upper_bound(bands.begin(), bands.end(), y,
                         [](std::int64_t row, const Band& b) { return row < b.bottom; });
    return band != bands.end() && band->top <= y ? &band->spans : nullptr;
}

bool Region::Contains(std::int64_t x, std::int64_t y) const {
    const std::vector<Span>* spans = SpansAt(y);
    if (spans == nullptr) {
        return false;
    }
    const auto span =
        std::upper_bound(spans->begin(), spans->end(), x,
                         [](std::int64_t column, const Span& s) { return column < s.right; });
    return span != spans->end() && span->left <= x;
}

bool Region::Overlaps(const raster::Extent& rect) const {
    if (rect.IsEmpty()) {
        return false;
    }
    for (const Band& band : bands) {
        if (band.bottom <= rect.top || band.top >= rect.bottom) {
            continue;
        }
        for (const Span& span : band.spans) {
            if (span.right > rect.left && span.left < rect.right) {
                return true;
            }
        }
    }
    return false;
}

std::vector<raster::Extent> Region::Rectangles() const {
    std::vector<raster::Extent> rectangles;
    for (const Band& band : bands) {
        for (const Span& span : band.spans) {
            rectangles.push_back(raster::Extent{span.left, band.top, span.right, band.bottom});
        }
    }
    return rectangles;
}

} // namespace win32::gdi
