// Finding a row of the name list by any part of a name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/namefind.h"

namespace orvanel {
namespace {

// Folded as the list folds them, in list order.
const std::vector<std::string> kRows = {"aquamarine", "darkblue", "mediumaquamarine",
                                        "mediumblue", "navyblue", "red"};

// One search over kRows: the text and step to try, the row to start from, and the row expected
// back. The label doubles as the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct FindCase {
    const char* label;
    std::string text;
    FindStep step;
    // Minus one means that no row is selected.
    int from;
    std::optional<int> row;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
// instead of the struct's raw bytes.
void PrintTo(const FindCase& c, std::ostream* out) { *out << c.label; }

class FindNameRowTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindNameRowTest, FindsTheRow) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindNameRow(kRows, c.text, c.step, c.from), c.row);
}

// "blue" is held by rows 1, 3 and 4, which makes it the text for the stepping cases: Next from 1
// gives 3, Next from 4 wraps to 1, and Previous from 1 wraps to 4. First ignores the starting row,
// so from 4 it still gives 1.
INSTANTIATE_TEST_SUITE_P(
    Steps, FindNameRowTest,
    ::testing::Values(
        FindCase{"first_holder_of_a_prefix", "aqua", FindStep::First, 3, 0},
        FindCase{"part_inside_a_name", "marine", FindStep::First, -1, 0},
        FindCase{"first_from_the_top_whatever_is_selected", "blue", FindStep::First, 4, 1},
        FindCase{"next_after_the_selected_row", "blue", FindStep::Next, 1, 3},
        FindCase{"next_wraps_past_the_end", "blue", FindStep::Next, 4, 1},
        FindCase{"previous_before_the_selected_row", "blue", FindStep::Previous, 4, 3},
        FindCase{"previous_wraps_past_the_top", "blue", FindStep::Previous, 1, 4},
        FindCase{"next_of_a_single_holder_stays", "red", FindStep::Next, 5, 5},
        FindCase{"previous_of_a_single_holder_stays", "navy", FindStep::Previous, 4, 4},
        FindCase{"next_without_a_selection_starts_at_the_top", "blue", FindStep::Next, -1, 1},
        FindCase{"previous_without_a_selection_starts_at_the_end", "blue", FindStep::Previous, -1,
                 4},
        FindCase{"whole_name", "mediumaquamarine", FindStep::First, -1, 2},
        FindCase{"no_holder", "green", FindStep::First, -1, std::nullopt},
        FindCase{"no_holder_next", "green", FindStep::Next, 2, std::nullopt},
        FindCase{"longer_than_every_name", "mediumaquamarines", FindStep::First, -1, std::nullopt},
        FindCase{"empty_text_finds_nothing", "", FindStep::First, -1, std::nullopt}),
    [](const ::testing::TestParamInfo<FindCase>& row) { return row.param.label; });

TEST(FindNameRow, TextsOfAnyLengthOrBytes) {
    std::vector<std::string> rows = kRows;
    // The rows added here follow the six of kRows and so are 6, 7 and 8. The explicit lengths
    // matter for the NUL, where a plain literal would end early.
    rows.push_back(std::string("tab\there", 8));
    rows.push_back(std::string("nul\0inside", 10));
    rows.push_back("gr\xc3\xbcn");
    EXPECT_EQ(FindNameRow(rows, "\t", FindStep::First), 6);
    EXPECT_EQ(FindNameRow(rows, std::string("\0i", 2), FindStep::First), 7);
    EXPECT_EQ(FindNameRow(rows, "\xc3\xbc", FindStep::First), 8);
    EXPECT_EQ(FindNameRow(rows, std::string(10000, 'a'), FindStep::First), std::nullopt);
    // Row 0 does not exist in an empty list, so wrapping has nowhere to land and the search must
    // end without a row.
    EXPECT_EQ(FindNameRow({}, "a", FindStep::Next, 0), std::nullopt);
}

} // namespace
} // namespace orvanel
