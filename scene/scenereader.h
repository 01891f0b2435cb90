#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "colorexpression.h"
#include "includefile.h"
#include "scenenames.h"
#include "scenetokens.h"

namespace orvanel {

class SceneReader;

// Reads a kind of value the walk itself passes over, a colour map say, as a declaration reaches
// it.
class ValueReader {
public:
    virtual ~ValueReader() = default;
    // What name, being declared, holds; nothing, and no token taken, when the value is not of
    // this kind.
    [[nodiscard]] virtual std::optional<SceneSymbol> Read(SceneReader& reader,
                                                          const std::string& name) = 0;
};

// Walks a scene file as the renderer parses it: directives done in order (conditionals
// evaluated where their condition is known, #declare, #local and #undef, #switch, macros called
// with their bodies read again, #include followed), and what stands between them passed over.
// What it cannot know (a condition on an unknown value, a loop) it passes over, and the names
// declared there hold nothing it can use.
class SceneReader : public SceneInput {
public:
    // file: the colour file's tokens; globals: the names the scene holds before it.
    SceneReader(std::unique_ptr<TokenSource> file, SceneNames globals, IncludeFolders folders = {},
                std::string ownPath = {});

    // Reads to the file's end.
    void Read();
    // Declarations' values are offered to values first; it outlives the reading.
    void ReadValuesWith(ValueReader& values) { values_ = &values; }
    // The path of the file being read, as the reader found it; empty for a text.
    [[nodiscard]] const std::string& File() const;

    [[nodiscard]] const SceneToken& Peek() override {
        // Numbers and symbols, most of what an expression peeks at, need nothing done first.
        const SceneToken& next = Top().tokens->Peek();
        if (next.kind == TokenKind::Number || next.kind == TokenKind::Symbol)
            return next;
        Settle();
        return Top().tokens->Peek();
    }
    SceneToken Next() override;
    [[nodiscard]] const SceneSymbol* Find(std::string_view name) const override;
    [[nodiscard]] bool MacroFollows() override;

    // The names the scene holds once the file is read.
    [[nodiscard]] const SceneNames& Globals() const { return scopes_.front(); }
    // The names the colour file itself declares for the scene, each once, in the order of its
    // first declaration since it was last undefined; a name since undefined is left out.
    [[nodiscard]] std::vector<std::string_view> OwnNames() const;
    // Declarations the renderer would refuse or the reader could not evaluate, in the colour
    // file itself.
    [[nodiscard]] int Skipped() const { return skipped_; }

    // Ends the reading at the first directive after the names and macros it has added come to
    // hold about bytes, so that a caller who can do without the rest reads a file of any length
    // in bounded memory; Stopped() then tells.
    void StopPast(std::size_t bytes) { budget_ = bytes; }
    [[nodiscard]] bool Stopped() const { return held_ > budget_; }
    // Leaves out names that hold no colour, are not held yet and are not among needed (the
    // words the file uses, say), so that a long file of such declarations is read in memory in
    // proportion to what it uses; needed outlives the reading.
    void KeepOnly(const NameSet& needed) { needed_ = &needed; }

private:
    struct Conditional {
        bool isSwitch = false;
        SceneValue switchValue;
    };
    struct Frame {
        std::unique_ptr<TokenSource> tokens;
        bool isMacro = false;
        bool own = false;
        std::vector<Conditional> conditionals;
        // A directive's arguments are being read: the directives that follow in this frame are
        // not done, so an expression ends where they begin, as the renderer reads it.
        int arguments = 0;
        // The file's path; empty for a macro's body.
        std::string path = {};
    };
    // Counts a directive's arguments being read in the frame that holds it, for as long as it
    // lives.
    class Arguments {
    public:
        explicit Arguments(SceneReader& reader) : frame_(reader.Top()) { ++frame_.arguments; }
        ~Arguments() { --frame_.arguments; }
        Arguments(const Arguments&) = delete;
        Arguments& operator=(const Arguments&) = delete;

    private:
        Frame& frame_;
    };
    enum class Stop { End, Else, ElseIf, Case, Range, Break, FileEnd };

    Frame& Top() { return frames_.back(); }
    const SceneToken& RawPeek();
    SceneToken RawNext();
    void Settle();
    void PopFrame();
    void Directive();
    void Declaration(bool local);
    void Undefine();
    void If(bool known, bool holds);
    void IfDefined(bool wanted);
    void Switch();
    void FindCase();
    std::optional<std::pair<double, double>> CaseBounds(bool range);
    void Break();
    void DefineMacro();
    void CallMacro(std::shared_ptr<const SceneMacro> macro);
    void Include();
    void SkipArgument();
    void SkipStatement(std::size_t frames);
    // Passes over tokens to the directive that ends the branch at depth; declarations passed
    // over are marked unknown when taint is set.
    Stop SkipBranch(bool taint, int depth = 0);
    void SkipBlock(bool taint) {
        while (SkipBranch(taint) != Stop::End && !frames_.empty() && !AtFileEnd()) {
        }
    }
    bool AtFileEnd() { return Top().tokens->Peek().kind == TokenKind::End; }
    std::optional<bool> Condition();
    void Declare(const std::string& name, bool local, SceneSymbol symbol, bool own);
    void Taint(const std::string& name, bool local);
    [[nodiscard]] bool Unneeded(const std::string& name, const SceneSymbol& symbol,
                                const SceneNames& scope) const;

    // Frames stay where they are while others come and go above them.
    std::deque<Frame> frames_;
    std::vector<SceneNames> scopes_;
    IncludeFolders folders_;
    std::set<std::string> includedFiles_;
    std::string ownPath_;
    struct OwnName {
        std::string name;
        bool alive = true;
    };
    std::vector<OwnName> ownNames_;
    int skipped_ = 0;
    ValueReader* values_ = nullptr;
    // About what the names and macros the reader added hold, each counted when first set.
    std::size_t held_ = 0;
    std::size_t budget_ = SIZE_MAX;
    const NameSet* needed_ = nullptr;
    // A bit for each macro name's mark (MacroMark): most words are no macro's, and this tells so
    // without looking them up.
    std::uint64_t macroMarks_ = 0;
};

} // namespace orvanel
