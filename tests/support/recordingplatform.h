#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/platform.h"

namespace orvanel::test {

struct StartedProgram {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder;
};

// Records what the windows ask of the outside world and answers message boxes from a script.
class RecordingPlatform final : public Platform {
public:
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder) override;
    // Recorded in `started` as well. The program runs until a test ends it with FinishStarted,
    // unless startWatchedReally runs it; one whose start fails ends at once, not started.
    void StartWatchedProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& workingFolder,
                             std::function<void(const ProgramEnd&)> ended) override;
    MessageAnswer ShowMessage(const MessageRequest& request) override;
    // Recorded as a box of its own; the status's texts are kept as they change.
    MessageAnswer ShowWaitMessage(const MessageRequest& request, StatusSource& status) override;
    void Beep() override { ++beeps; }
    void EndProgram() override { ++endings; }

    // Ends the watched program of started[index] as given; false when it is no watched program
    // that is still running.
    bool FinishStarted(std::size_t index, const ProgramEnd& end);

    std::vector<std::string> MessageTexts() const;
    // Forgets the boxes and beeps recorded so far.
    void ClearMessages();

    std::vector<MessageRequest> messages;
    // The status texts a wait box showed, first to last, and the one it showed as it closed.
    std::vector<std::string> statusTexts;
    std::string closingStatus;
    // The status of the wait box that is open, for onMessage to read; null when none is.
    StatusSource* waitStatus = nullptr;
    std::vector<StartedProgram> started;
    // How each watched program ended, first to last, as its caller was told.
    std::vector<ProgramEnd> ends;
    // Answers for the coming boxes, first to last; OK once the script runs out.
    std::deque<MessageAnswer> answers;
    // Runs while a box is open, as a person would act before answering it.
    std::function<void(const MessageRequest&)> onMessage;
    // Runs as a program is started, before the start is answered.
    std::function<void(const StartedProgram&)> onStart;
    // Whether a start succeeds.
    bool startSucceeds = true;
    // Where set, watched programs are handed to it to be started for real (a window test passes
    // them on to the desktop platform); it tells their end through the function it is given.
    std::function<void(const StartedProgram&, std::function<void(const ProgramEnd&)>)>
        startWatchedReally;
    // Whether the busy cursor shows, asked as each box opens; the window tests ask the toolkit.
    std::function<bool()> busyShown;
    int beeps = 0;
    int endings = 0;
    // The callers waiting for the end of watched programs, by index into `started`.
    std::map<std::size_t, std::function<void(const ProgramEnd&)>> running;
    // Beeps counted when each box opened, to check a beep comes before its box.
    std::vector<int> beepsBeforeMessage;
    // Whether the busy cursor was set when each box opened.
    std::vector<bool> busyDuringMessage;
};

} // namespace orvanel::test
