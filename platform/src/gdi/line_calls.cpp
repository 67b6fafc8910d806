// The current position and the calls that draw open lines with the pen: polylines and Bézier
// curves.
#include "common/lack_of_memory.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/pen_stroke.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace win32::gdi;

namespace {

// The most points one call takes; a larger count cannot describe an array a program holds.
constexpr DWORD mostPoints = 1u << 28;

Vertex InPixels(const DeviceContext& context, const POINT& point) {
    return Vertex{context.PixelX(point.x), context.PixelY(point.y)};
}

std::vector<Vertex> InPixels(const DeviceContext& context, const POINT* points, DWORD count) {
    std::vector<Vertex> result;
    result.reserve(count);
    for (DWORD index = 0; index < count; ++index) {
        result.push_back(InPixels(context, points[index]));
    }
    return result;
}

DeviceContext* ContextForPoints(HDC dc, const POINT* points, DWORD count, DWORD least) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return nullptr;
    }
    if (points == nullptr || count < least || count > mostPoints) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return context;
}

// Appends the cubic Bézier curve from `start` through the controls to `end` as straight pieces,
// about two pixels each (at most 512), leaving `start` out.
void AppendCurve(std::vector<Vertex>& points, const Vertex& start, const Vertex& first,
                 const Vertex& second, const Vertex& end) {
    const auto distance = [](const Vertex& a, const Vertex& b) {
        return std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y));
    };
    const double length = distance(start, first) + distance(first, second) + distance(second, end);
    const int pieces = static_cast<int>(std::clamp(length / 2.0, 1.0, 512.0));
    for (int piece = 1; piece < pieces; ++piece) {
        const double t = static_cast<double>(piece) / pieces;
        const double u = 1.0 - t;
        const auto at = [&](std::int64_t p0, std::int64_t p1, std::int64_t p2, std::int64_t p3) {
            const double value =
                u * u * u * static_cast<double>(p0) + 3.0 * u * u * t * static_cast<double>(p1) +
                3.0 * u * t * t * static_cast<double>(p2) + t * t * t * static_cast<double>(p3);
            return static_cast<std::int64_t>(std::llround(value));
        };
        points.push_back(
            Vertex{at(start.x, first.x, second.x, end.x), at(start.y, first.y, second.y, end.y)});
    }
    points.push_back(end);
}

// The curves of PolyBezier and PolyBezierTo: from `start`, three points a curve.
std::vector<Vertex> FlattenCurves(const DeviceContext& context, const Vertex& start,
                                  const POINT* points, DWORD count) {
    std::vector<Vertex> flat{start};
    for (DWORD index = 0; index + 2 < count; index += 3) {
        const Vertex from = flat.back();
        AppendCurve(flat, from, InPixels(context, points[index]),
                    InPixels(context, points[index + 1]), InPixels(context, points[index + 2]));
    }
    return flat;
}

} // namespace

BOOL WINAPI GetCurrentPositionEx(HDC dc, LPPOINT position) try {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (position == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *position = context->position;
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI Polyline(HDC dc, const POINT* points, int count) try {
    const DWORD asked = count < 0 ? 0 : static_cast<DWORD>(count);
    DeviceContext* context = ContextForPoints(dc, points, asked, 2);
    if (context == nullptr) {
        return FALSE;
    }
    StrokeLines(*context, InPixels(*context, points, asked), false,
                StrokeFor(*context, *context->pen.object));
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI PolylineTo(HDC dc, const POINT* points, DWORD count) try {
    DeviceContext* context = ContextForPoints(dc, points, count, 1);
    if (context == nullptr) {
        return FALSE;
    }
    std::vector<Vertex> line{InPixels(*context, context->position)};
    const std::vector<Vertex> rest = InPixels(*context, points, count);
    line.insert(line.end(), rest.begin(), rest.end());
    StrokeLines(*context, line, false, StrokeFor(*context, *context->pen.object));
    context->position = points[count - 1];
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI PolyPolyline(HDC dc, const POINT* points, const DWORD* counts, DWORD lines) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (points == nullptr || counts == nullptr || lines == 0 || lines > mostPoints) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::uint64_t total = 0;
    for (DWORD line = 0; line < lines; ++line) {
        total += counts[line];
        if (counts[line] < 2 || total > mostPoints) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    }
    const PenStroke stroke = StrokeFor(*context, *context->pen.object);
    const POINT* first = points;
    for (DWORD line = 0; line < lines; ++line) {
        StrokeLines(*context, InPixels(*context, first, counts[line]), false, stroke);
        first += counts[line];
    }
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI PolyBezier(HDC dc, const POINT* points, DWORD count) try {
    DeviceContext* context = ContextForPoints(dc, points, count, 4);
    if (context == nullptr) {
        return FALSE;
    }
    if ((count - 1) % 3 != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    StrokeLines(*context,
                FlattenCurves(*context, InPixels(*context, points[0]), points + 1, count - 1),
                false, StrokeFor(*context, *context->pen.object));
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI PolyBezierTo(HDC dc, const POINT* points, DWORD count) try {
    DeviceContext* context = ContextForPoints(dc, points, count, 3);
    if (context == nullptr) {
        return FALSE;
    }
    if (count % 3 != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    StrokeLines(*context,
                FlattenCurves(*context, InPixels(*context, context->position), points, count),
                false, StrokeFor(*context, *context->pen.object));
    context->position = points[count - 1];
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
