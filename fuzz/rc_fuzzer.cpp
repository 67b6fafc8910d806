// Drives the resource compiler with any script: the preprocessor (directives, #if expressions,
// macros, includes of a header beside the script and of the system headers, encodings) and the
// parser of every statement, then the table writer over what compiled. A script with a fault
// must end in a CompileError with a message; any other exception escaping, a crash, a hang or a
// sanitizer report is a finding.
#include "compile_error.h"
#include "fuzz_check.h"
#include "resource_compiler.h"
#include "table_writer.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path folder;

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace

// The files a script may name: a header with definitions and C, a text file, an icon.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tessivane-rc-fuzz.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    folder = pattern;
    std::atexit(RemoveFolder);
    WriteFile(folder / "resource.h", "#define IDR_POEM 101\n#define IDM_EXIT 40001\n"
                                     "#define TWICE(x) ((x) * 2)\ntypedef struct { int a[2]; } S;\n"
                                     "#if defined(RC_INVOKED) && IDR_POEM > 100\n#define BIG 1\n"
                                     "#endif\n");
    WriteFile(folder / "poem.txt", "Tyger Tyger, burning bright\r\n");
    const char icon[] = {0, 0, 1, 0, 1, 0,  1, 1, 0, 0, 1, 0, 32,
                         0, 4, 0, 0, 0, 22, 0, 0, 0, 1, 2, 3, 4};
    WriteFile(folder / "icon.ico", std::string(icon, sizeof icon));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path script = folder / "script.rc";
    WriteFile(script, std::string(reinterpret_cast<const char*>(data), size));
    try {
        const rc::CompiledScript compiled = rc::CompileScript(script, {folder});
        FUZZ_CHECK(!compiled.inputs.empty() && compiled.inputs.front() == script);
        const std::string table = rc::WriteResourceTable(compiled.resources, "script.rc");
        FUZZ_CHECK(table.find("RegisterModuleResources") != std::string::npos);
    } catch (const rc::CompileError& error) {
        FUZZ_CHECK(error.Where().line >= 0);
        FUZZ_CHECK(!error.Message().empty());
    }
    return 0;
}
