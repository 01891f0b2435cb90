/*
 * Turns a palette's colour name into one word in three steps: accents are removed, the text is
 * split into words, and the words are joined.
 */
#include "nameidentifier.h"

#include <vector>

#include "base/textencoding.h"
#include "scene/identifier.h"

namespace orvanel {

namespace {

bool IsWordBreak(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (IsWordBreak(c)) {
            if (!word.empty())
                words.push_back(std::move(word));
            // A moved-from string has no certain content, so it is cleared before the next word.
            // Other characters are dropped without ending a word: "Robin's Egg" becomes
            // "RobinsEgg".
            word.clear();
        } else if (IsIdentifierCharacter(c)) {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

std::string IdentifierFromName(std::string_view name) {
    std::vector<std::string> words = WordsOf(LatinAsAscii(name));
    // No words at all passes on to the loop and gives an empty string. WordsOf returns no empty
    // word, which front() below relies on.
    if (words.size() == 1)
        return words.front();
    std::string joined;
    for (std::string& word : words) {
        word.front() = Capital(word.front());
        joined += word;
    }
    return joined;
}

} // namespace orvanel
