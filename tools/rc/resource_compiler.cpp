#include "resource_compiler.h"

#include "icon_file.h"
#include "input_file.h"
#include "preprocessor.h"
#include "script_parser.h"

namespace rc {
namespace {

// Files that resources name are found next to the file that names them, then in the include
// directories. `what` names the kind of file in the error ("icon file").
std::filesystem::path FindNamedFile(const std::string& fileName, const SourceLocation& where,
                                    const std::vector<std::filesystem::path>& includeDirectories,
                                    const std::string& what) {
    const std::filesystem::path named(fileName);
    std::vector<std::filesystem::path> candidates;
    if (named.is_absolute()) {
        candidates.push_back(named);
    } else {
        candidates.push_back(std::filesystem::path(where.file).parent_path() / named);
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
    throw CompileError(where, "cannot find " + what + " \"" + fileName + "\"");
}

} // namespace

CompiledScript CompileScript(const std::filesystem::path& script,
                             const std::vector<std::filesystem::path>& includeDirectories) {
    Preprocessor preprocessor(includeDirectories);
    std::vector<Token> tokens = preprocessor.Run(script);
    CompiledScript compiled{ScriptParser(std::move(tokens)).Parse(), preprocessor.FilesRead()};
    for (IconResource& icon : compiled.resources.icons) {
        icon.file = FindNamedFile(icon.fileName, icon.where, includeDirectories, "icon file");
        icon.bytes = ReadIconFile(icon.file, icon.where);
        compiled.inputs.push_back(icon.file);
    }
    for (DataResource& data : compiled.resources.data) {
        if (data.fileName.empty()) {
            continue;
        }
        data.file = FindNamedFile(data.fileName, data.where, includeDirectories, "file");
        const std::string bytes = ReadInputFile(data.file, "file", data.where);
        data.bytes.assign(bytes.begin(), bytes.end());
        compiled.inputs.push_back(data.file);
    }
    return compiled;
}

} // namespace rc
