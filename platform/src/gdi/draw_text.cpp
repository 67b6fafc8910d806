// DrawTextA: lines, mnemonic prefixes, tabs, word breaks and ellipses laid out in a rectangle,
// aligned, clipped to it and drawn, or only measured.
#include "common/lack_of_memory.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/text_renderer.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using namespace win32::gdi;
using raster::Extent;

namespace {

constexpr int tabStopCharacters = 8;
constexpr std::string_view ellipsis = "...";

struct Line {
    std::string text;
    std::ptrdiff_t underlined = -1;
};

struct Layout {
    bool expandTabs = false;
    std::int64_t tabWidth = 1;
    int extra = 0; // the context's extra space after each character
};

// "&x" shows x underlined, "&&" shows one "&"; a lone "&" at the end shows nothing.
Line WithoutPrefixes(std::string_view text) {
    Line line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            line.text += text[i];
            continue;
        }
        if (i + 1 >= text.size()) {
            break;
        }
        ++i;
        if (text[i] != '&') {
            line.underlined = static_cast<std::ptrdiff_t>(line.text.size());
        }
        line.text += text[i];
    }
    return line;
}

std::int64_t AdvanceOver(FontFace& face, const Layout& layout, std::int64_t pen, char character) {
    if (character == '\t' && layout.expandTabs) {
        return (pen / layout.tabWidth + 1) * layout.tabWidth;
    }
    return pen + face.Advance(static_cast<unsigned char>(character)) + layout.extra;
}

std::int64_t LineWidth(FontFace& face, const Layout& layout, std::string_view text) {
    std::int64_t pen = 0;
    for (const char character : text) {
        pen = AdvanceOver(face, layout, pen, character);
    }
    return pen;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Breaks a line between words so that each piece fits `width`; a word wider than that keeps a
// piece of its own. The spaces at a break are dropped.
void AppendWrapped(FontFace& face, const Layout& layout, const Line& line, std::int64_t width,
                   std::vector<Line>& out) {
    const std::string& text = line.text;
    std::size_t start = 0;
    while (true) {
        std::size_t end = start;
        std::size_t fitted = std::string::npos;
        while (end < text.size()) {
            std::size_t wordEnd = end;
            while (wordEnd < text.size() && text[wordEnd] == ' ') {
                ++wordEnd;
            }
            while (wordEnd < text.size() && text[wordEnd] != ' ') {
                ++wordEnd;
            }
            const bool fits =
                LineWidth(face, layout, std::string_view(text).substr(start, wordEnd - start)) <=
                width;
            if (!fits && fitted != std::string::npos) {
                break;
            }
            fitted = wordEnd;
            end = wordEnd;
        }
        const std::size_t pieceEnd = fitted == std::string::npos ? text.size() : fitted;
        Line piece;
        piece.text = text.substr(start, pieceEnd - start);
        const auto offset = static_cast<std::ptrdiff_t>(start);
        if (line.underlined >= offset && line.underlined < static_cast<std::ptrdiff_t>(pieceEnd)) {
            piece.underlined = line.underlined - offset;
        }
        out.push_back(std::move(piece));
        start = pieceEnd;
        while (start < text.size() && text[start] == ' ') {
            ++start;
        }
        if (start >= text.size()) {
            return;
        }
    }
}

// Cuts a line that is wider than `width` and marks the cut with an ellipsis: at the end, or for
// a path in the middle, keeping what follows the last backslash. A path whose last part alone is
// too wide keeps the start of that part, cut at its end.
void FitWithEllipsis(FontFace& face, const Layout& layout, Line& line, std::int64_t width,
                     bool path) {
    const std::string& text = line.text;
    if (LineWidth(face, layout, text) <= width) {
        return;
    }
    const std::size_t slash = path ? text.rfind('\\') : std::string::npos;
    const std::size_t tailStart = slash == std::string::npos ? text.size() : slash;
    const std::string tail = text.substr(tailStart);
    const std::int64_t markWidth = LineWidth(face, layout, std::string(ellipsis) + tail);
    std::size_t head = 0;
    std::int64_t pen = 0;
    while (head < tailStart) {
        const std::int64_t next = AdvanceOver(face, layout, pen, text[head]);
        if (next + markWidth > width) {
            break;
        }
        pen = next;
        ++head;
    }
    if (head == 0 && tailStart < text.size() && markWidth > width) {
        line = Line{std::string(ellipsis) + tail, -1};
        FitWithEllipsis(face, layout, line, width, false);
        return;
    }
    std::ptrdiff_t underlined = -1;
    const auto kept = static_cast<std::ptrdiff_t>(head);
    if (line.underlined >= 0 && line.underlined < kept) {
        underlined = line.underlined;
    } else if (line.underlined >= static_cast<std::ptrdiff_t>(tailStart)) {
        underlined = line.underlined - static_cast<std::ptrdiff_t>(tailStart) + kept +
                     static_cast<std::ptrdiff_t>(ellipsis.size());
    }
    line = Line{text.substr(0, head) + std::string(ellipsis) + tail, underlined};
}

std::vector<Line> LayOut(FontFace& face, const Layout& layout, std::string_view text, UINT format,
                         std::int64_t width) {
    std::vector<std::string_view> sourceLines;
    if ((format & DT_SINGLELINE) != 0) {
        sourceLines.push_back(text);
    } else {
        sourceLines = SplitLines(text);
    }
    std::vector<Line> lines;
    for (const std::string_view source : sourceLines) {
        Line line =
            (format & DT_NOPREFIX) != 0 ? Line{std::string(source), -1} : WithoutPrefixes(source);
        if ((format & DT_WORDBREAK) != 0 && (format & DT_SINGLELINE) == 0) {
            AppendWrapped(face, layout, line, width, lines);
        } else {
            lines.push_back(std::move(line));
        }
    }
    if ((format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)) != 0) {
        for (Line& line : lines) {
            FitWithEllipsis(face, layout, line, width, (format & DT_PATH_ELLIPSIS) != 0);
        }
    }
    return lines;
}

void DrawLaidLine(const DeviceContext& context, FontFace& face, const Layout& layout,
                  const raster::PixelTarget& pixels, const Line& line, std::int64_t left,
                  std::int64_t top, const Extent& clip) {
    const std::int64_t width = LineWidth(face, layout, line.text);
    const bool opaque = context.backgroundMode == OPAQUE;
    const Extent cell{left, top, left + width, top + face.Height()};
    if (opaque) {
        raster::FillRect(pixels, raster::Clip(pixels, clip), cell,
                         raster::RgbFromColorRef(context.backgroundColour));
    }
    // Drawn piece by piece between tabs, each piece starting at its tab stop.
    std::int64_t pen = 0;
    std::size_t start = 0;
    const std::string_view text = line.text;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool tab = i < text.size() && text[i] == '\t' && layout.expandTabs;
        if (i < text.size() && !tab) {
            continue;
        }
        TextPlacement placement;
        placement.left = left + pen;
        placement.top = top;
        placement.clip = clip;
        placement.fillBackground = false;
        // Glyphs of a piece after a tab may meet those of the piece before, which are not
        // background.
        if (opaque && start == 0) {
            placement.filledByCaller = cell;
        }
        placement.spacing.extra = layout.extra;
        const auto pieceStart = static_cast<std::ptrdiff_t>(start);
        if (line.underlined >= pieceStart && line.underlined < static_cast<std::ptrdiff_t>(i)) {
            placement.underlined = line.underlined - pieceStart;
        }
        const std::string_view piece = text.substr(start, i - start);
        DrawTextLine(context, face, pixels, piece, placement);
        pen += LineWidth(face, layout, piece);
        if (tab) {
            pen = AdvanceOver(face, layout, pen, '\t');
        }
        start = i + 1;
    }
}

} // namespace

int WINAPI DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return 0;
    }
    if (rect == nullptr || (text == nullptr && length != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A negative length means the text runs to its terminating zero.
    const std::string_view view =
        text == nullptr ? std::string_view()
                        : (length < 0 ? std::string_view(text)
                                      : std::string_view(text, static_cast<std::size_t>(length)));
    FontFace* face = CurrentFace(*context);
    if (face == nullptr) {
        return 0;
    }
    if (view.empty()) {
        if ((format & DT_CALCRECT) != 0) {
            rect->right = rect->left;
            rect->bottom = rect->top;
        }
        return 0;
    }

    Layout layout;
    layout.expandTabs = (format & DT_EXPANDTABS) != 0;
    layout.tabWidth = std::max<std::int64_t>(1, tabStopCharacters * face->Metrics().averageWidth);
    layout.extra = context->characterExtra;
    const Extent box{rect->left, rect->top, rect->right, rect->bottom};
    const std::vector<Line> lines = LayOut(*face, layout, view, format, box.right - box.left);
    const std::int64_t lineHeight = face->Height();
    const std::int64_t textHeight = lineHeight * static_cast<std::int64_t>(lines.size());

    if ((format & DT_CALCRECT) != 0) {
        std::int64_t widest = 0;
        for (const Line& line : lines) {
            widest = std::max(widest, LineWidth(*face, layout, line.text));
        }
        rect->right = static_cast<LONG>(std::min<std::int64_t>(box.left + widest, INT32_MAX));
        rect->bottom = static_cast<LONG>(std::min<std::int64_t>(box.top + textHeight, INT32_MAX));
        return static_cast<int>(std::min<std::int64_t>(textHeight, INT32_MAX));
    }

    // Vertical alignment applies to a single line only.
    std::int64_t top = box.top;
    const bool singleLine = (format & DT_SINGLELINE) != 0;
    if (singleLine && (format & DT_VCENTER) != 0) {
        top = box.top + (box.bottom - box.top - textHeight) / 2;
    } else if (singleLine && (format & DT_BOTTOM) != 0) {
        top = box.bottom - textHeight;
    }
    const raster::PixelTarget pixels = context->Pixels();
    const Extent clip =
        (format & DT_NOCLIP) != 0 ? raster::Bounds(pixels) : context->PixelExtent(box);
    std::int64_t lineTop = top;
    for (const Line& line : lines) {
        const std::int64_t width = LineWidth(*face, layout, line.text);
        std::int64_t left = box.left;
        if ((format & DT_CENTER) != 0) {
            left = box.left + (box.right - box.left - width) / 2;
        } else if ((format & DT_RIGHT) != 0) {
            left = box.right - width;
        }
        ForEachClipBox(*context, [&](const Extent& clipBox) {
            DrawLaidLine(*context, *face, layout, pixels, line, context->PixelX(left),
                         context->PixelY(lineTop), clip.Intersect(clipBox));
        });
        lineTop += lineHeight;
    }
    // With DT_VCENTER or DT_BOTTOM the answer is where the text ends below the top.
    const std::int64_t result = singleLine && (format & (DT_VCENTER | DT_BOTTOM)) != 0
                                    ? top + textHeight - box.top
                                    : textHeight;
    return static_cast<int>(std::clamp<std::int64_t>(result, INT32_MIN, INT32_MAX));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)
