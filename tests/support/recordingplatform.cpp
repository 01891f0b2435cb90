/*
 * Keeps a log of program starts and message boxes in public fields and answers from values a test
 * sets beforehand. A watched start goes to startWatchedReally, ends at once, or waits in running
 * until FinishStarted ends it. All three ways report through one wrapper, which logs the end
 * before telling the caller. A wait box is an ordinary box with the status's texts gathered around
 * it.
 */
#include "recordingplatform.h"

namespace orvanel::test {

bool RecordingPlatform::StartProgram(const std::string& program,
                                     const std::vector<std::string>& arguments,
                                     const std::string& workingFolder) {
    started.push_back({program, arguments, workingFolder});
    if (onStart)
        onStart(started.back());
    return startSucceeds;
}

void RecordingPlatform::StartWatchedProgram(const std::string& program,
                                            const std::vector<std::string>& arguments,
                                            const std::string& workingFolder,
                                            std::function<void(const ProgramEnd&)> ended) {
    started.push_back({program, arguments, workingFolder});
    if (onStart)
        onStart(started.back());
    auto record = [this, ended = std::move(ended)](const ProgramEnd& end) {
        ends.push_back(end);
        if (ended)
            ended(end);
    };
    // This comes before the check of startSucceeds, which has no say once the start is handed on.
    if (startWatchedReally) {
        startWatchedReally(started.back(), record);
        return;
    }
    if (!startSucceeds) {
        record({ProgramEnd::Kind::NotStarted, 0, "refused by the test"});
        return;
    }
    running[started.size() - 1] = record;
}

bool RecordingPlatform::FinishStarted(std::size_t index, const ProgramEnd& end) {
    auto waiting = running.find(index);
    if (waiting == running.end())
        return false;
    // Moved out and erased before the call, so a callback that starts or finishes programs finds
    // this one already gone.
    auto ended = std::move(waiting->second);
    running.erase(waiting);
    ended(end);
    return true;
}

MessageAnswer RecordingPlatform::ShowMessage(const MessageRequest& request) {
    messages.push_back(request);
    // Pushed together with messages, so one index means the same box in all three vectors.
    beepsBeforeMessage.push_back(beeps);
    busyDuringMessage.push_back(busyShown && busyShown());
    if (onMessage)
        onMessage(request);
    if (answers.empty())
        return MessageAnswer::Ok;
    MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

MessageAnswer RecordingPlatform::ShowWaitMessage(const MessageRequest& request,
                                                 StatusSource& status) {
    auto record = [&] {
        std::string text = status.StatusText();
        // Repeats in a row are kept once: a, a, b, a is stored as a, b, a.
        if (statusTexts.empty() || statusTexts.back() != text)
            statusTexts.push_back(std::move(text));
    };
    record();
    status.OnStatusChange(record);
    waitStatus = &status;
    status.Shown();
    MessageAnswer answer = ShowMessage(request);
    waitStatus = nullptr;
    // The callback refers to locals of this call, so it must not stay registered after the return.
    status.OnStatusChange({});
    closingStatus = status.StatusText();
    return answer;
}

void RecordingPlatform::ClearMessages() {
    messages.clear();
    beepsBeforeMessage.clear();
    busyDuringMessage.clear();
    statusTexts.clear();
    closingStatus.clear();
    beeps = 0;
}

std::vector<std::string> RecordingPlatform::MessageTexts() const {
    std::vector<std::string> texts;
    for (const MessageRequest& request : messages)
        texts.push_back(request.text);
    return texts;
}

} // namespace orvanel::test
