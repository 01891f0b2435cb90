#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orvanel {

enum class MessageButtons { Ok, OkCancel };
enum class MessageIcon { None, Exclamation };
enum class MessageAnswer { Ok, Cancel };

inline constexpr const char* kProgramTitle = "ORVANEL";

struct MessageRequest {
    std::string text;
    std::string title = kProgramTitle;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

// A line of text that changes while a wait box is open, such as a render's progress.
class StatusSource {
public:
    virtual ~StatusSource() = default;
    // CR breaks lines, as in message texts.
    [[nodiscard]] virtual std::string StatusText() const = 0;
    // The listener runs whenever the text may have changed; an empty one stops the calls.
    virtual void OnStatusChange(std::function<void()> listener) = 0;
    // Told once the box showing the text has painted: work that the box need not wait for may
    // begin.
    virtual void Shown() {}
};

// How a program that was started ended, or why it never ran.
struct ProgramEnd {
    enum class Kind { NotStarted, Exited, Crashed };
    Kind kind = Kind::Exited;
    // The program's exit status when it exited.
    int exitCode = 0;
    // Why it could not start, in the system's words.
    std::string error;
};

// The outside world the windows touch: starting programs, message boxes, the beep and ending
// the program. Tests put a recording stand-in here.
class Platform {
public:
    virtual ~Platform() = default;
    // Starts the program as a process of its own and does not wait; false when it cannot start.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& workingFolder) = 0;
    // Starts the program as a process of its own and returns at once; `ended` runs later, on the
    // user-interface thread, once the program has ended or has failed to start. A program still
    // running when this one ends goes on.
    virtual void StartWatchedProgram(const std::string& program,
                                     const std::vector<std::string>& arguments,
                                     const std::string& workingFolder,
                                     std::function<void(const ProgramEnd&)> ended) = 0;
    // An application-modal box; a CR in the text is a line break.
    virtual MessageAnswer ShowMessage(const MessageRequest& request) = 0;
    // The same box with the status's text under its own, kept current while it is open.
    virtual MessageAnswer ShowWaitMessage(const MessageRequest& request, StatusSource& status) = 0;
    virtual void Beep() = 0;
    virtual void EndProgram() = 0;
};

} // namespace orvanel
