#include "resource_compiler.h"

#include "icon_file.h"
#include "input_file.h"
#include "preprocessor.h"
#include "script_parser.h"

namespace rc {
namespace {

// Icon, bitmap and data files are found next to the file that names them, then in the include
// directories.
template <class Resource>
std::filesystem::path FindFile(const Resource& resource,
                               const std::vector<std::filesystem::path>& includeDirectories,
                               const char* kind) {
    const std::filesystem::path named(resource.fileName);
    std::vector<std::filesystem::path> candidates;
    if (named.is_absolute()) {
        candidates.push_back(named);
    } else {
        candidates.push_back(std::filesystem::path(resource.where.file).parent_path() / named);
        for (const auto& directory : includeDirectories) {
            candidates.push_back(directory / named);
        }
    }
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    throw CompileError(resource.where,
                       std::string("cannot find ") + kind + " file \"" + resource.fileName + "\"");
}

} // namespace

CompiledScript CompileScript(const std::filesystem::path& script,
                             const std::vector<std::filesystem::path>& includeDirectories) {
    Preprocessor preprocessor(includeDirectories);
    std::vector<Token> tokens = preprocessor.Run(script);
    CompiledScript compiled{ScriptParser(std::move(tokens)).Parse(), preprocessor.FilesRead()};
    for (IconResource& icon : compiled.resources.icons) {
        icon.file = FindFile(icon, includeDirectories, "icon");
        icon.bytes = ReadIconFile(icon.file, icon.where);
        compiled.inputs.push_back(icon.file);
    }
    for (BitmapResource& bitmap : compiled.resources.bitmaps) {
        bitmap.file = FindFile(bitmap, includeDirectories, "bitmap");
        bitmap.bytes = ReadBitmapFile(bitmap.file, bitmap.where);
        compiled.inputs.push_back(bitmap.file);
    }
    for (DataResource& data : compiled.resources.data) {
        if (data.fileName.empty()) {
            continue;
        }
        data.file = FindFile(data, includeDirectories, "data");
        const std::string bytes = ReadInputFile(data.file, "data file", data.where);
        data.bytes.assign(bytes.begin(), bytes.end());
        compiled.inputs.push_back(data.file);
    }
    return compiled;
}

} // namespace rc
