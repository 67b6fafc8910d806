// "frame 17 of 136" rewritten in place on a terminal; nothing at all when the stream is a file or
// a pipe, so that logs stay clean.
#ifndef TESSIVANE_EXPORT_PROGRESS_LINE_H
#define TESSIVANE_EXPORT_PROGRESS_LINE_H

#include <cstddef>
#include <cstdio>

namespace tessivane_export {

class ProgressLine {
public:
    // Shows itself only when `stream` is a terminal.
    explicit ProgressLine(std::FILE* stream);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Show(std::size_t done, std::size_t total);
    // Ends the line, so that what is printed next starts on a line of its own.
    void Finish();

private:
    std::FILE* stream_;
    bool shown_ = false;
};

} // namespace tessivane_export

#endif
