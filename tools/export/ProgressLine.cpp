#include "ProgressLine.h"

#include <unistd.h>

namespace tessivane_export {

ProgressLine::ProgressLine(std::FILE* stream)
    : stream_(isatty(fileno(stream)) != 0 ? stream : nullptr) {}

ProgressLine::~ProgressLine() {
    Finish();
}

void ProgressLine::Show(std::size_t done, std::size_t total) {
    if (stream_ == nullptr) {
        return;
    }
    // \r returns to the start of the line; \033[K clears what a longer earlier text left.
    std::fprintf(stream_, "\rframe %zu of %zu\033[K", done, total);
    std::fflush(stream_);
    shown_ = true;
}

void ProgressLine::Finish() {
    if (shown_) {
        std::fputc('\n', stream_);
        std::fflush(stream_);
        shown_ = false;
    }
}

} // namespace tessivane_export
