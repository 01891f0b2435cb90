#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/platform.h"

namespace orvanel::bench {

// Starts nothing, shows nothing and answers every box with OK.
class SilentPlatform final : public Platform {
public:
    bool StartProgram(const std::string&, const std::vector<std::string>&,
                      const std::string&) override {
        return true;
    }
    void StartWatchedProgram(const std::string&, const std::vector<std::string>&,
                             const std::string&, std::function<void(const ProgramEnd&)>) override {}
    MessageAnswer ShowMessage(const MessageRequest&) override { return MessageAnswer::Ok; }
    MessageAnswer ShowWaitMessage(const MessageRequest&, StatusSource&) override {
        return MessageAnswer::Ok;
    }
    void Beep() override {}
    void EndProgram() override {}
};

// A colour file of count declaration lines with distinct names and components.
std::string ColorFileText(int count);
// The same count of colours in other forms: "rgb <r, g, b>", sums of names, comments.
std::string OtherFormsFileText(int count);
// A program folder with a full table and its 12 palette bitmaps; main removes it at the end.
const std::string& FullProgramFolder();

} // namespace orvanel::bench
