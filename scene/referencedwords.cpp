/*
 * Gathers words into one set by passing over tokens, without evaluating them. ReferencedWords
 * takes the bodies of the macros held before, then the file itself, then a queue of included files
 * that can grow as each is passed over. One WordsPass carries the set, the queue and the paths
 * seen through all of this, and the first word over the limit ends the gathering with no answer.
 */
#include "referencedwords.h"

#include <deque>
#include <filesystem>
#include <set>
#include <system_error>

namespace orvanel {

namespace fs = std::filesystem;

namespace {

class WordsPass {
public:
    WordsPass(const IncludeFolders& folders, std::size_t most) : folders_(folders), most_(most) {}

    // False once more than `most` words are used.
    bool Take(SceneTokens& tokens);
    bool TakeMacros(const SceneNames& names);
    bool Seen(const std::string& path);
    std::deque<std::string>& Included() { return included_; }
    NameSet Words() && { return std::move(words_); }

private:
    // A repeated word leaves the size as it was, so only distinct words count: with most_ at 2, "a
    // b a" passes and a "c" after it fails.
    bool Use(const std::string& word) {
        words_.insert(word);
        return words_.size() <= most_;
    }
    void PassDeclaredName(SceneTokens& tokens);
    void Include(SceneTokens& tokens);

    const IncludeFolders& folders_;
    std::size_t most_;
    NameSet words_;
    std::set<std::string> files_;
    std::deque<std::string> included_;
};

// Records the path as it tests it, so a second call with the same path gives true. The canonical
// form lets two spellings of one file count as one.
bool WordsPass::Seen(const std::string& path) {
    std::error_code error;
    return !files_.insert(fs::weakly_canonical(path, error).string()).second;
}

// "#declare deprecated once "why" Name": the name is declared, not used.
void WordsPass::PassDeclaredName(SceneTokens& tokens) {
    if (tokens.Peek().IsWord("deprecated")) {
        tokens.Next();
        if (tokens.Peek().IsWord("once"))
            tokens.Next();
        if (tokens.Peek().kind == TokenKind::String)
            tokens.Next();
    }
    if (tokens.Peek().kind == TokenKind::Word)
        tokens.Next();
}

void WordsPass::Include(SceneTokens& tokens) {
    // The token is left unread for Take, which counts it as used if it is a word.
    if (tokens.Peek().kind != TokenKind::String)
        return;
    const SceneToken name = tokens.Next();
    if (std::optional<fs::path> file = FindIncludedFile(name.text, folders_))
        included_.push_back(file->string());
}

bool WordsPass::Take(SceneTokens& tokens) {
    for (SceneToken token = tokens.Next(); token.kind != TokenKind::End; token = tokens.Next()) {
        if (token.IsDirective("declare") || token.IsDirective("local") ||
            token.IsDirective("macro"))
            PassDeclaredName(tokens);
        else if (token.IsDirective("include"))
            Include(tokens);
        else if (token.kind == TokenKind::Word && !Use(token.text))
            return false;
    }
    return true;
}

bool WordsPass::TakeMacros(const SceneNames& names) {
    bool within = true;
    names.ForEach([&](const std::string&, const SceneSymbol& symbol) {
        if (symbol.kind != SceneSymbol::Kind::Macro || !symbol.macro)
            return;
        // ForEach cannot be stopped early; once within is false, the short circuit keeps further
        // words out of the set.
        for (const SceneToken& token : symbol.macro->body)
            within = within && (token.kind != TokenKind::Word || Use(token.text));
    });
    return within;
}

} // namespace

std::optional<NameSet> ReferencedWords(std::unique_ptr<SceneTokens> file, const std::string& path,
                                       const IncludeFolders& folders, const SceneNames& before,
                                       std::size_t most) {
    WordsPass pass(folders, most);
    // Marked before anything is read, so that an include leading back to this file does not read
    // it again.
    if (!path.empty())
        pass.Seen(path);
    if (!pass.TakeMacros(before) || !pass.Take(*file))
        return std::nullopt;
    while (!pass.Included().empty()) {
        const std::string next = std::move(pass.Included().front());
        pass.Included().pop_front();
        if (pass.Seen(next))
            continue;
        std::unique_ptr<SceneTokens> tokens = SceneTokens::OfFile(next);
        if (!tokens->Failed() && !pass.Take(*tokens))
            return std::nullopt;
    }
    return std::move(pass).Words();
}

} // namespace orvanel
