// The TEXTMETRICA that GetTextMetricsA and the font enumeration report for a face drawn for a
// logical font.
#ifndef TESSIVANE_GDI_TEXT_METRICS_H
#define TESSIVANE_GDI_TEXT_METRICS_H

#include "gdi/font_face.h"

#include <windows.h>

namespace win32::gdi {

TEXTMETRICA TextMetricsOf(const FaceMetrics& measured, const LOGFONTA& font);

} // namespace win32::gdi

#endif
