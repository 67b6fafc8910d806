// Runs a fuzz target without libFuzzer, so every build can: over the files named on the command
// line (a folder stands for every file in it, in name order), then over `--generated N` inputs
// made from a fixed seed, the same on every run. A target that finds a fault aborts, and the
// input is named on standard error first.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr std::size_t longestGeneratedInput = 1024;
constexpr std::uint32_t generatorSeed = 20261222;

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file),
                                     std::istreambuf_iterator<char>());
}

void Run(const std::vector<std::uint8_t>& input, const std::string& name) {
    std::fprintf(stderr, "input %s\n", name.c_str());
    LLVMFuzzerTestOneInput(input.data(), input.size());
}

std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(path);
    }
    return files;
}

} // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    long generated = 0;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--generated" && i + 1 < argc) {
            generated = std::strtol(argv[++i], nullptr, 10);
        } else {
            const auto found = FilesOf(argument);
            files.insert(files.end(), found.begin(), found.end());
        }
    }
    for (const auto& file : files) {
        Run(ReadFile(file), file.string());
    }
    std::mt19937 generator(generatorSeed);
    for (long i = 0; i < generated; ++i) {
        std::vector<std::uint8_t> input(generator() % (longestGeneratedInput + 1));
        for (std::uint8_t& byte : input) {
            byte = static_cast<std::uint8_t>(generator());
        }
        Run(input, "generated " + std::to_string(i));
    }
    std::printf("%zu files and %ld generated inputs ran clean\n", files.size(), generated);
    return 0;
}
