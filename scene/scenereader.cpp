#include "scenereader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "identifier.h"

namespace orvanel {

namespace fs = std::filesystem;

namespace {

// Macro calls and included files nested deeper than any colour file needs are not followed.
constexpr std::size_t kMostFrames = 48;
constexpr std::size_t kMostIncludes = 16;
// What a name costs the reader besides its letters: its entry and index in a scope, its place
// among the file's own; and what a macro's token costs besides its text.
constexpr std::size_t kHeldPerName = 200;
constexpr std::size_t kHeldPerToken = sizeof(SceneToken);

// The tokens of a macro's body, read again at each call.
class MacroTokens : public TokenSource {
public:
    explicit MacroTokens(std::shared_ptr<const SceneMacro> macro) : macro_(std::move(macro)) {
        Point();
    }
    MacroTokens(const MacroTokens&) = delete;
    MacroTokens& operator=(const MacroTokens&) = delete;
    SceneToken Next() override {
        SceneToken token = Peek();
        Skip();
        return token;
    }
    void Skip() override {
        at_ += at_ < macro_->body.size();
        Point();
    }

private:
    void Point() { peeked_ = at_ < macro_->body.size() ? &macro_->body[at_] : &end_; }

    std::shared_ptr<const SceneMacro> macro_;
    std::size_t at_ = 0;
    SceneToken end_;
};

bool Opens(const SceneToken& token) {
    constexpr std::string_view kOpening[] = {"if",  "ifdef",  "ifndef", "while",
                                             "for", "switch", "macro"};
    return token.kind == TokenKind::Directive &&
           std::find(std::begin(kOpening), std::end(kOpening), token.text) != std::end(kOpening);
}

// Words whose value is no float, vector or colour: the declaration is of something else, which
// the renderer takes and the reader passes over without counting it.
bool BeginsOtherValue(const SceneToken& token) {
    return token.kind == TokenKind::String || token.IsSymbol("{") ||
           (token.kind == TokenKind::Word && !BeginsColor(token.text) &&
            IsReservedWord(token.text));
}

} // namespace

SceneReader::SceneReader(std::unique_ptr<TokenSource> file, SceneNames globals,
                         IncludeFolders folders, std::string ownPath)
    : folders_(std::move(folders)), ownPath_(std::move(ownPath)) {
    globals.ForEach([this](const std::string& name, const SceneSymbol& symbol) {
        if (symbol.kind == SceneSymbol::Kind::Macro)
            macroMarks_ |= MacroMark(name);
    });
    scopes_.push_back(std::move(globals));
    // The colour file is included by the scene, so its #local names are its own.
    scopes_.emplace_back();
    PushFrame(Frame{std::move(file), false, true, {}, 0, ownPath_});
}

const std::string& SceneReader::File() const {
    auto file = std::find_if(frames_.rbegin(), frames_.rend(),
                             [](const Frame& frame) { return !frame.isMacro; });
    return file->path;
}

const SceneSymbol* SceneReader::Find(std::string_view name) const {
    const std::uint64_t hash = SceneNames::HashOf(name);
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
        if (const SceneSymbol* symbol = scope->Find(name, hash))
            return symbol;
    }
    return nullptr;
}

// The next token as it stands: macro bodies that have ended give way to their caller, but no
// directive is done and no macro entered.
const SceneToken& SceneReader::RawPeek() {
    while (frames_.size() > 1 && Top().isMacro && Top().arguments == 0 && AtFileEnd())
        PopFrame();
    return Top().tokens->Peek();
}

SceneToken SceneReader::RawNext() {
    RawPeek();
    return Top().tokens->Next();
}

void SceneReader::RawSkip() {
    RawPeek();
    Top().tokens->Skip();
}

void SceneReader::PushFrame(Frame frame) {
    frames_.push_back(std::move(frame));
    top_ = &frames_.back();
}

void SceneReader::PopFrame() {
    // The colour file's own frame stays to the end of the reading.
    if (frames_.size() <= 1)
        return;
    frames_.pop_back();
    scopes_.pop_back();
    top_ = &frames_.back();
}

// Does the directives and enters the macros that stand next, and leaves ended files and macro
// bodies, so that the next token is one an expression reads.
void SceneReader::Settle() {
    for (;;) {
        const SceneToken& token = Top().tokens->Peek();
        if (token.kind == TokenKind::End) {
            if (frames_.size() == 1 || Top().arguments > 0)
                return;
            PopFrame();
        } else if (token.kind == TokenKind::Directive) {
            if (Top().arguments > 0 || Stopped())
                return;
            Directive();
        } else if (token.kind == TokenKind::Word) {
            if ((macroMarks_ & MacroMark(token.text)) == 0)
                return;
            const SceneSymbol* symbol = Find(token.text);
            if (!symbol || symbol->kind != SceneSymbol::Kind::Macro)
                return;
            CallMacro(symbol->Macro());
        } else {
            return;
        }
    }
}

bool SceneReader::MacroFollows() {
    const SceneToken& token = RawPeek();
    const SceneSymbol* symbol =
        token.kind == TokenKind::Word && (macroMarks_ & MacroMark(token.text)) != 0
            ? Find(token.text)
            : nullptr;
    return symbol && symbol->kind == SceneSymbol::Kind::Macro;
}

SceneToken SceneReader::Next() {
    Settle();
    return Top().tokens->Next();
}

void SceneReader::Skip() {
    if (!IsSettled(Top().tokens->Peek()))
        Settle();
    Top().tokens->Skip();
}

void SceneReader::Read() {
    while (!Stopped() && Peek().kind != TokenKind::End)
        Skip();
}

std::vector<std::string_view> SceneReader::OwnNames() const {
    std::vector<std::string_view> names;
    ForEachOwn([&names](std::string_view name, const SceneSymbol&) { names.push_back(name); });
    return names;
}

void SceneReader::ForEachOwn(
    const std::function<void(std::string_view, const SceneSymbol&)>& take) const {
    for (const OwnName& own : ownNames_) {
        const SceneSymbol* symbol = own.alive ? Globals().SymbolOf(own.entry) : nullptr;
        if (symbol)
            take(Globals().NameOf(own.entry), *symbol);
    }
}

void SceneReader::Directive() {
    const SceneToken directive = Top().tokens->Next();
    const std::string& word = directive.text;
    if (word == "declare" || word == "local") {
        Declaration(word == "local");
    } else if (word == "undef") {
        Undefine();
    } else if (word == "if") {
        std::optional<bool> holds = Condition();
        If(holds.has_value(), holds.value_or(false));
    } else if (word == "ifdef" || word == "ifndef") {
        IfDefined(word == "ifdef");
    } else if (word == "else" || word == "elseif") {
        // The branch read so far was the one taken: the rest is passed over. In a #switch an
        // #else is one more clause, read on into.
        if (Top().conditionals.empty() || Top().conditionals.back().isSwitch)
            return;
        while (SkipBranch(false) != Stop::End && !AtFileEnd()) {
        }
        if (!Top().conditionals.empty())
            Top().conditionals.pop_back();
    } else if (word == "end") {
        if (!Top().conditionals.empty())
            Top().conditionals.pop_back();
    } else if (word == "switch") {
        Switch();
    } else if (word == "break") {
        Break();
    } else if (word == "while" || word == "for") {
        SkipArgument();
        SkipBlock(true);
    } else if (word == "macro") {
        DefineMacro();
    } else if (word == "include") {
        Include();
    } else if (word == "version") {
        Arguments arguments(*this);
        (void)ReadExpression(*this);
        if (RawPeek().IsSymbol(";"))
            RawSkip();
    } else if (word == "case" || word == "range" || word == "debug" || word == "warning" ||
               word == "error" || word == "fclose" || word == "render" || word == "statistics" ||
               word == "read" || word == "write" || word == "default") {
        // A #case or #range reads on into the next clause, as the renderer does without a #break.
        SkipArgument();
    } else if (word == "fopen") {
        for (int i = 0; i < 3; ++i)
            RawSkip();
    }
}

std::optional<bool> SceneReader::Condition() {
    Arguments arguments(*this);
    std::optional<SceneValue> value = ReadExpression(*this);
    if (!value || !value->IsFloat())
        return std::nullopt;
    return value->at[0] != 0;
}

void SceneReader::If(bool known, bool holds) {
    if (!known) {
        SkipBlock(true);
        return;
    }
    while (!holds) {
        Stop stop = SkipBranch(false);
        if (stop == Stop::Else)
            break;
        if (stop != Stop::ElseIf)
            return;
        std::optional<bool> next = Condition();
        if (!next) {
            SkipBlock(true);
            return;
        }
        holds = *next;
    }
    Top().conditionals.push_back({});
}

void SceneReader::IfDefined(bool wanted) {
    bool known = RawPeek().IsSymbol("(");
    if (known)
        RawSkip();
    const SceneToken name = RawNext();
    known = known && name.kind == TokenKind::Word && RawPeek().IsSymbol(")");
    if (known)
        RawSkip();
    If(known, (Find(name.text) != nullptr) == wanted);
}

void SceneReader::Switch() {
    std::optional<SceneValue> value;
    {
        Arguments arguments(*this);
        value = ReadExpression(*this);
    }
    if (!value || !value->IsFloat()) {
        SkipBlock(true);
        return;
    }
    Top().conditionals.push_back({true, *value});
    FindCase();
}

// Passes over the clauses of the #switch just opened up to the first one that holds.
void SceneReader::FindCase() {
    const double value = Top().conditionals.back().switchValue.at[0];
    for (;;) {
        Stop stop = SkipBranch(false);
        if (stop == Stop::Else)
            return;
        if (stop == Stop::Case || stop == Stop::Range) {
            std::optional<std::pair<double, double>> bounds = CaseBounds(stop == Stop::Range);
            if (!bounds) {
                Top().conditionals.pop_back();
                SkipBlock(true);
                return;
            }
            if (value >= bounds->first && value <= bounds->second)
                return;
            continue;
        }
        if (!Top().conditionals.empty())
            Top().conditionals.pop_back();
        return;
    }
}

// "(v)" of a #case, "(low, high)" of a #range.
std::optional<std::pair<double, double>> SceneReader::CaseBounds(bool range) {
    Arguments arguments(*this);
    if (!RawPeek().IsSymbol("("))
        return std::nullopt;
    RawSkip();
    std::optional<SceneValue> low = ReadExpression(*this);
    std::optional<SceneValue> high = low;
    if (range && low && RawPeek().IsSymbol(",")) {
        RawSkip();
        high = ReadExpression(*this);
    }
    if (!low || !high || !low->IsFloat() || !high->IsFloat() || !RawPeek().IsSymbol(")"))
        return std::nullopt;
    RawSkip();
    return std::pair(low->at[0], high->at[0]);
}

void SceneReader::Break() {
    auto& conditionals = Top().conditionals;
    auto inSwitch = std::find_if(conditionals.rbegin(), conditionals.rend(),
                                 [](const Conditional& c) { return c.isSwitch; });
    if (inSwitch == conditionals.rend())
        return;
    const int depth = static_cast<int>(inSwitch - conditionals.rbegin());
    conditionals.erase(std::next(inSwitch).base(), conditionals.end());
    while (SkipBranch(false, depth) != Stop::End && !AtFileEnd()) {
    }
}

SceneReader::Stop SceneReader::SkipBranch(bool taint, int depth) {
    for (;;) {
        const TokenKind kind = Top().tokens->Peek().kind;
        if (kind == TokenKind::End)
            return Stop::FileEnd;
        if (kind != TokenKind::Directive) {
            Top().tokens->Skip();
            continue;
        }
        const SceneToken token = Top().tokens->Next();
        if (Opens(token)) {
            ++depth;
        } else if (token.text == "end") {
            if (depth == 0)
                return Stop::End;
            --depth;
        } else if (depth == 0 && token.text == "else") {
            return Stop::Else;
        } else if (depth == 0 && token.text == "elseif") {
            return Stop::ElseIf;
        } else if (depth == 0 && token.text == "case") {
            return Stop::Case;
        } else if (depth == 0 && token.text == "range") {
            return Stop::Range;
        } else if (taint && (token.text == "declare" || token.text == "local") &&
                   Top().tokens->Peek().kind == TokenKind::Word) {
            Taint(Top().tokens->Next().text, token.text == "local");
        }
    }
}

void SceneReader::SkipArgument() {
    const SceneToken& first = RawPeek();
    if (first.kind == TokenKind::String || first.kind == TokenKind::Word) {
        RawSkip();
        return;
    }
    if (!first.IsSymbol("(") && !first.IsSymbol("{"))
        return;
    int depth = 0;
    do {
        SceneToken token = RawNext();
        if (token.kind == TokenKind::End || token.kind == TokenKind::Directive)
            return;
        if (token.IsSymbol("(") || token.IsSymbol("{"))
            ++depth;
        else if (token.IsSymbol(")") || token.IsSymbol("}"))
            --depth;
    } while (depth > 0);
}

// Passes over the rest of a declaration the reader did not take: to its ";", or to the next
// directive, brackets kept together.
void SceneReader::SkipStatement(std::size_t frames) {
    int depth = 0;
    for (;;) {
        const SceneToken& token = RawPeek();
        if (token.kind == TokenKind::End || frames_.size() < frames ||
            (token.kind == TokenKind::Directive && depth == 0))
            return;
        const bool opens = token.IsSymbol("(") || token.IsSymbol("{") || token.IsSymbol("[");
        const bool closes = token.IsSymbol(")") || token.IsSymbol("}") || token.IsSymbol("]");
        const bool endsBlock = token.IsSymbol("}");
        const bool endsStatement = token.IsSymbol(";");
        RawSkip();
        if (opens) {
            ++depth;
        } else if (closes) {
            depth = std::max(depth - 1, 0);
            // A block's value ("texture { ... }") needs no ";".
            if (depth == 0 && endsBlock)
                return;
        } else if (endsStatement && depth == 0) {
            return;
        }
    }
}

bool SceneReader::Unneeded(const std::string& name, const SceneSymbol& symbol,
                           const SceneNames& scope) const {
    return needed_ && !symbol.IsColor() && !needed_->contains(name) && !scope.Find(name);
}

// hash: the name's, as SceneNames hashes it.
void SceneReader::Declare(const std::string& name, std::uint64_t hash, bool local,
                          SceneSymbol symbol, bool own) {
    if (Unneeded(name, symbol, local ? scopes_.back() : scopes_.front()))
        return;
    if (local) {
        SceneNames::Placed placed = scopes_.back().Place(name, hash);
        if (!placed.wasPresent)
            held_ += kHeldPerName + name.size();
        placed.symbol = std::move(symbol);
        return;
    }
    // A name keeps its place among the colour file's own while it stays declared.
    SceneNames::Placed placed = scopes_.front().Place(name, hash);
    if (!placed.wasPresent)
        held_ += kHeldPerName + name.size();
    symbol.ownOrder = placed.wasPresent ? placed.symbol.ownOrder : -1;
    if (own && symbol.ownOrder < 0) {
        symbol.ownOrder = static_cast<int>(ownNames_.size());
        ownNames_.push_back({placed.entry, true});
    }
    placed.symbol = std::move(symbol);
}

void SceneReader::Taint(const std::string& name, bool local) {
    Declare(name, SceneNames::HashOf(name), local, SceneSymbol{}, Top().own);
}

void SceneReader::Declaration(bool local) {
    Arguments arguments(*this);
    const std::size_t frames = frames_.size();
    const bool own = Top().own;
    if (RawPeek().IsWord("deprecated")) {
        RawSkip();
        if (RawPeek().IsWord("once"))
            RawSkip();
        if (RawPeek().kind == TokenKind::String)
            RawSkip();
    }
    // A word the renderer keeps for itself cannot be declared.
    const SceneToken& first = RawPeek();
    if (first.kind != TokenKind::Word || first.text.size() > kLongestSceneIdentifier ||
        IsReservedWord(first.text)) {
        skipped_ += own;
        SkipStatement(frames);
        return;
    }
    const std::string name = RawNext().text;
    const std::uint64_t hash = SceneNames::HashOf(name);
    // The value is read before the name is stored: its slot is on its way meanwhile.
    (local ? scopes_.back() : scopes_.front()).Prefetch(hash);
    if (!RawPeek().IsSymbol("=")) {
        // An array's element, or no declaration the renderer reads.
        if (!RawPeek().IsSymbol("["))
            skipped_ += own;
        Declare(name, hash, local, SceneSymbol{}, own);
        SkipStatement(frames);
        return;
    }
    RawSkip();
    if (values_) {
        if (std::optional<SceneSymbol> symbol = values_->Read(*this, name)) {
            if (RawPeek().IsSymbol(";"))
                RawSkip();
            Declare(name, hash, local, std::move(*symbol), own);
            return;
        }
    }
    const bool other = BeginsOtherValue(RawPeek());
    std::optional<SceneValue> value = ReadValue(*this);
    if (value && RawPeek().IsSymbol(";")) {
        RawSkip();
        Declare(name, hash, local, SceneSymbol::OfValue(*value), own);
        return;
    }
    // A value the renderer refuses (a ";" missing, say) or the reader cannot evaluate: nothing
    // later may take it for what it held before.
    skipped_ += own && (value || !other);
    Declare(name, hash, local, SceneSymbol{}, own);
    SkipStatement(frames);
}

void SceneReader::Undefine() {
    const SceneToken name = RawNext();
    if (name.kind != TokenKind::Word)
        return;
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
        const SceneSymbol* symbol = scope->Find(name.text);
        if (!symbol)
            continue;
        if (scope == std::prev(scopes_.rend()) && symbol->ownOrder >= 0)
            ownNames_[symbol->ownOrder].alive = false;
        scope->Erase(name.text);
        break;
    }
}

void SceneReader::DefineMacro() {
    const bool own = Top().own;
    const SceneToken name = RawNext();
    auto macro = std::make_shared<SceneMacro>();
    macro->own = own;
    bool readable = name.kind == TokenKind::Word && RawPeek().IsSymbol("(");
    if (readable) {
        RawSkip();
        while (RawPeek().kind == TokenKind::Word) {
            macro->parameters.push_back(RawNext().text);
            if (RawPeek().IsSymbol(","))
                RawSkip();
        }
        readable = RawPeek().IsSymbol(")");
        if (readable)
            RawSkip();
    }
    int depth = 0;
    for (;;) {
        SceneToken token = Top().tokens->Next();
        if (token.kind == TokenKind::End)
            break;
        if (Opens(token))
            ++depth;
        else if (token.IsDirective("end") && depth-- == 0)
            break;
        held_ += kHeldPerToken + token.text.size();
        // Past the budget the reading ends here: the body's rest is never read as a macro's.
        if (Stopped())
            return;
        macro->body.push_back(std::move(token));
    }
    if (name.kind != TokenKind::Word)
        return;
    SceneSymbol symbol;
    if (readable) {
        symbol.kind = SceneSymbol::Kind::Macro;
        symbol.held = std::move(macro);
        macroMarks_ |= MacroMark(name.text);
    }
    if (Unneeded(name.text, symbol, scopes_.front()))
        return;
    if (!scopes_.front().Find(name.text))
        held_ += kHeldPerName + name.text.size();
    scopes_.front().Set(name.text, std::move(symbol));
}

// A macro's call: its arguments read here, its body read next, in a scope of its own where its
// parameters hold them. A call the reader cannot make is passed over.
void SceneReader::CallMacro(std::shared_ptr<const SceneMacro> macro) {
    Top().tokens->Skip();
    std::vector<SceneValue> arguments;
    bool readable = RawPeek().IsSymbol("(");
    if (readable) {
        RawSkip();
        while (readable && !RawPeek().IsSymbol(")")) {
            std::optional<SceneValue> argument = ReadValue(*this);
            readable = argument.has_value();
            if (argument)
                arguments.push_back(*argument);
            if (readable && RawPeek().IsSymbol(","))
                RawSkip();
            else if (readable && !RawPeek().IsSymbol(")"))
                readable = false;
        }
        if (readable)
            RawSkip();
    }
    if (!readable || arguments.size() != macro->parameters.size() || frames_.size() >= kMostFrames)
        return;
    SceneNames parameters;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        parameters.Set(macro->parameters[i], SceneSymbol::OfValue(arguments[i]));
    const bool own = macro->own;
    scopes_.push_back(std::move(parameters));
    PushFrame(Frame{std::make_unique<MacroTokens>(std::move(macro)), true, own, {}});
}

void SceneReader::Include() {
    const SceneToken name = RawNext();
    if (name.kind != TokenKind::String || name.text.empty())
        return;
    std::size_t files = 0;
    for (const Frame& frame : frames_)
        files += !frame.isMacro;
    if (files > kMostIncludes || frames_.size() >= kMostFrames)
        return;
    // The colour file itself is not read again; its full path is looked up only now, as most
    // colour files include nothing.
    if (!ownPath_.empty()) {
        std::error_code error;
        includedFiles_.insert(fs::weakly_canonical(ownPath_, error).string());
        ownPath_.clear();
    }
    const std::optional<fs::path> file = FindIncludedFile(name.text, folders_);
    if (!file)
        return;
    std::error_code error;
    const std::string canonical = fs::weakly_canonical(*file, error).string();
    if (!includedFiles_.insert(canonical).second)
        return;
    std::unique_ptr<SceneTokens> tokens = SceneTokens::OfFile(file->string());
    if (tokens->Failed())
        return;
    scopes_.emplace_back();
    PushFrame(Frame{std::move(tokens), false, false, {}, 0, file->string()});
}

} // namespace orvanel
