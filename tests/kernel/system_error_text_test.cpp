// FormatMessageA over the system's error table: both ways of receiving the text, the failures,
// and a text for every error code the layer declares.
#include <win32_test.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr DWORD systemLookup =
    FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS;
constexpr DWORD defaultLanguage = MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT);

class SystemErrorText : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }

    // The text as a program gets it with a system-allocated buffer; empty when the lookup fails.
    static std::string Lookup(DWORD code, DWORD language = defaultLanguage) {
        LPSTR text = nullptr;
        const DWORD length = FormatMessageA(systemLookup, nullptr, code, language,
                                            reinterpret_cast<LPSTR>(&text), 0, nullptr);
        if (text == nullptr) {
            EXPECT_EQ(length, 0u);
            return {};
        }
        std::string copy(text);
        EXPECT_EQ(copy.size(), length);
        EXPECT_EQ(LocalFree(text), nullptr);
        return copy;
    }
};

// Every ERROR_ code that the error-code header declares, read from the header itself, so that a
// code added there without a text is caught.
std::vector<std::pair<std::string, DWORD>> DeclaredErrorCodes() {
    std::ifstream header(TESSIVANE_SOURCE_DIR "/platform/include/winerror.h");
    std::stringstream content;
    content << header.rdbuf();
    const std::string source = content.str();
    const std::regex definition(R"(#define (ERROR_\w+) (\d+)L)");
    std::vector<std::pair<std::string, DWORD>> codes;
    for (auto match = std::sregex_iterator(source.begin(), source.end(), definition);
         match != std::sregex_iterator(); ++match) {
        codes.emplace_back((*match)[1].str(), static_cast<DWORD>(std::stoul((*match)[2].str())));
    }
    return codes;
}

TEST_F(SystemErrorText, EveryDeclaredCodeHasAShortLineEndingWithCrLf) {
    const auto codes = DeclaredErrorCodes();
    ASSERT_GT(codes.size(), 20u) << "the header could not be read";
    for (const auto& [name, code] : codes) {
        SetLastError(0xdeadbeef);
        const std::string text = Lookup(code);
        ASSERT_GE(text.size(), 3u) << name;
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << name;
        EXPECT_EQ(text.find_first_of("\r\n"), text.size() - 2) << name << ": one line only";
        EXPECT_EQ(text.find('%'), std::string::npos) << name << ": no inserts";
        EXPECT_EQ(GetLastError(), 0xdeadbeefu) << name << ": a lookup that succeeds leaves it";
    }
}

TEST_F(SystemErrorText, KnownCodeReadsInPlainEnglish) {
    EXPECT_EQ(Lookup(ERROR_ACCESS_DENIED), "Access denied.\r\n");
}

TEST_F(SystemErrorText, UnknownCodesFailWithMessageNotFound) {
    for (const DWORD code : {DWORD{4}, DWORD{999}, DWORD{0x80070005}, DWORD{0xffffffff}}) {
        SetLastError(0);
        EXPECT_EQ(Lookup(code), "") << code;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND)) << code;
    }
}

TEST_F(SystemErrorText, EnglishAndNeutralLanguagesFindTheTextOthersDoNot) {
    struct Case {
        DWORD language;
        bool found;
    };
    const Case cases[] = {
        {0, true},
        {MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), true},
        {MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT), true},
        {MAKELANGID(LANG_ENGLISH, 0x02), true},
        {MAKELANGID(0x07, SUBLANG_DEFAULT), false},
    };
    for (const Case& test : cases) {
        SetLastError(0);
        EXPECT_EQ(Lookup(ERROR_INVALID_HANDLE, test.language).empty(), !test.found)
            << test.language;
        EXPECT_EQ(GetLastError(),
                  test.found ? DWORD{0} : static_cast<DWORD>(ERROR_RESOURCE_LANG_NOT_FOUND))
            << test.language;
    }
}

TEST_F(SystemErrorText, CallersBufferTakesTextAndTerminatorOrReportsItTooSmall) {
    const std::string expected = Lookup(ERROR_INVALID_PARAMETER);
    const DWORD needed = static_cast<DWORD>(expected.size() + 1);
    constexpr DWORD intoBuffer = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;

    std::vector<char> exact(needed, 'x');
    EXPECT_EQ(FormatMessageA(intoBuffer, nullptr, ERROR_INVALID_PARAMETER, defaultLanguage,
                             exact.data(), needed, nullptr),
              expected.size());
    EXPECT_EQ(std::string(exact.data()), expected);

    std::vector<char> small(needed - 1, 'x');
    SetLastError(0);
    EXPECT_EQ(FormatMessageA(intoBuffer, nullptr, ERROR_INVALID_PARAMETER, defaultLanguage,
                             small.data(), needed - 1, nullptr),
              0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::string(small.begin(), small.end()), std::string(needed - 1, 'x'))
        << "nothing is written past a failure";
}

TEST_F(SystemErrorText, AllocatedBufferHonoursTheMinimumSize) {
    LPSTR text = nullptr;
    constexpr DWORD minimum = 4096;
    const DWORD length =
        FormatMessageA(systemLookup, nullptr, ERROR_INVALID_HANDLE, defaultLanguage,
                       reinterpret_cast<LPSTR>(&text), minimum, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_LT(length, minimum);
    text[minimum - 1] = '\0'; // the whole minimum is ours to write
    EXPECT_EQ(LocalFree(text), nullptr);
}

TEST_F(SystemErrorText, RequestsItCannotServeFailAndDeliverNoBuffer) {
    struct Case {
        const char* what;
        DWORD flags;
        bool nullBuffer;
        DWORD error;
    };
    const Case cases[] = {
        {"no source named", FORMAT_MESSAGE_ALLOCATE_BUFFER, false, ERROR_INVALID_FLAGS},
        {"from a string", systemLookup | FORMAT_MESSAGE_FROM_STRING, false, ERROR_INVALID_FLAGS},
        {"from a module", systemLookup | FORMAT_MESSAGE_FROM_HMODULE, false, ERROR_INVALID_FLAGS},
        {"line width", systemLookup | 80, false, ERROR_INVALID_FLAGS},
        {"no buffer", systemLookup, true, ERROR_INVALID_PARAMETER},
        {"no buffer, no allocation", FORMAT_MESSAGE_FROM_SYSTEM, true, ERROR_INVALID_PARAMETER},
    };
    for (const Case& test : cases) {
        LPSTR text = reinterpret_cast<LPSTR>(&text); // anything but null
        LPSTR buffer = test.nullBuffer ? nullptr : reinterpret_cast<LPSTR>(&text);
        SetLastError(0);
        EXPECT_EQ(FormatMessageA(test.flags, nullptr, ERROR_ACCESS_DENIED, defaultLanguage, buffer,
                                 0, nullptr),
                  0u)
            << test.what;
        EXPECT_EQ(GetLastError(), test.error) << test.what;
        if (!test.nullBuffer && (test.flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) != 0) {
            EXPECT_EQ(text, nullptr) << test.what << ": no buffer is received";
        }
    }
}

} // namespace
