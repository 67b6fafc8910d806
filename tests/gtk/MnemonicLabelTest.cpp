#include "display/gtk/mnemonic_label.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using win32::display::gtk::MnemonicLabel;

struct LabelCase {
    const char* menuText;
    const char* gtkLabel;
};

std::ostream& operator<<(std::ostream& out, const LabelCase& test) {
    return out << '"' << test.menuText << '"';
}

class MnemonicLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(MnemonicLabelTest, TurnsWin32MarkersIntoGtkMarkers) {
    EXPECT_EQ(MnemonicLabel(GetParam().menuText), GetParam().gtkLabel);
}

INSTANTIATE_TEST_SUITE_P(
    MenuTexts, MnemonicLabelTest,
    testing::Values(LabelCase{"&File", "_File"}, LabelCase{"E&xit", "E_xit"},
                    LabelCase{"&About ...", "_About ..."}, LabelCase{"Plain", "Plain"},
                    LabelCase{"", ""}, LabelCase{"Fish && Chips", "Fish & Chips"},
                    LabelCase{"&&&Save", "&_Save"}, LabelCase{"snake_case", "snake__case"},
                    LabelCase{"&_Under", "__Under"}, LabelCase{"Trailing&", "Trailing"},
                    LabelCase{"&Open\tCtrl+O", "_Open"}, LabelCase{"\tOnly hint", ""}));

} // namespace
