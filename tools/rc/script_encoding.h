// The encodings a resource script may be saved in, turned into the Windows-1252 bytes the
// compiled table holds: UTF-16 LE with its byte-order mark (as Visual Studio saves scripts),
// UTF-8 (with a byte-order mark, or after #pragma code_page(65001)), and Windows-1252 itself.
#ifndef TESSIVANE_RC_SCRIPT_ENCODING_H
#define TESSIVANE_RC_SCRIPT_ENCODING_H

#include "compile_error.h"

#include <string>
#include <string_view>

namespace rc {

// The file's text in Windows-1252, its byte-order mark dropped. A UTF-16 or UTF-8 text with a
// character that Windows-1252 lacks, or with a broken sequence, throws naming the line.
std::string ScriptTextIn1252(std::string_view bytes, const std::string& fileName);

// The bytes begin with a UTF-16 or UTF-8 byte-order mark, which decides their encoding.
bool HasByteOrderMark(std::string_view bytes);

// UTF-8 text (a string of a script in code page 65001) in Windows-1252; throws at `where`.
std::string Utf8To1252(std::string_view text, const SourceLocation& where);

// Windows-1252 text in UTF-16, as version resources hold it.
std::u16string Windows1252ToUtf16(std::string_view text);

} // namespace rc

#endif
