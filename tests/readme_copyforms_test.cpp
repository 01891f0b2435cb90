// The README's table of copy forms shows what the program puts on the clipboard.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/copytext.h"
#include "table/colorloader.h"
#include "table/normalize.h"

namespace orvanel {
namespace {

// The texts between backticks in one cell of a Markdown table; several stand for lines.
std::vector<std::string> CodeSpans(const std::string& cell) {
    std::vector<std::string> spans;
    std::size_t at = 0;
    while ((at = cell.find('`', at)) != std::string::npos) {
        std::size_t end = cell.find('`', at + 1);
        if (end == std::string::npos)
            break;
        spans.push_back(cell.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return spans;
}

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream stream(row);
    std::string cell;
    std::getline(stream, cell, '|'); // before the first bar
    while (std::getline(stream, cell, '|'))
        cells.push_back(cell);
    return cells;
}

struct ReadmeRow {
    std::string form;
    std::string declareOff;
    std::string declareOn;
};

// The rows under the header "| Copy form | Declare off | Declare on |", each cell's code spans
// joined by CR LF as the clipboard holds them.
std::vector<ReadmeRow> CopyFormRows() {
    std::ifstream readme(ORVANEL_README);
    std::vector<ReadmeRow> rows;
    std::string line;
    bool inTable = false;
    while (std::getline(readme, line)) {
        if (line.rfind("| Copy form |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable || line.rfind("|---", 0) == 0)
            continue;
        if (line.empty() || line[0] != '|')
            break;
        std::vector<std::string> cells = Cells(line);
        if (cells.size() < 3)
            break;
        auto joined = [](const std::string& cell) {
            std::string text;
            for (const std::string& span : CodeSpans(cell))
                text += (text.empty() ? "" : "\r\n") + span;
            return text;
        };
        std::string form = cells[0];
        form.erase(0, form.find_first_not_of(' '));
        form.erase(form.find_last_not_of(' ') + 1);
        rows.push_back({form, joined(cells[1]), joined(cells[2])});
    }
    return rows;
}

TEST(ReadmeCopyForms, TheTableShowsTheProgramsTexts) {
    std::vector<ReadmeRow> rows = CopyFormRows();
    ASSERT_EQ(rows.size(), 3u) << "no table of the three copy forms in " << ORVANEL_README;
    ColorTable table;
    ASSERT_EQ(LoadColorTableFromText(table, ""), LoadResult::Completed);
    NormalizeComponents(table);
    // The colour the table shows is its bare name.
    const std::string name = rows[0].declareOff;
    const std::pair<const char*, CopyForm> forms[] = {
        {"Name", CopyForm::Name}, {"Index", CopyForm::Index}, {"Percent", CopyForm::Percent}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].form, forms[i].first);
        EXPECT_EQ(rows[i].declareOff, MakeCopyText(table, name, forms[i].second, false).text)
            << rows[i].form;
        EXPECT_EQ(rows[i].declareOn, MakeCopyText(table, name, forms[i].second, true).text)
            << rows[i].form;
    }
}

} // namespace
} // namespace orvanel
