/*
 * Carries out the Platform interface with Qt: it starts programs as processes and shows messages
 * in modal boxes whose button becomes the answer.
 */
#pragma once

#include "base/platform.h"

namespace orvanel {

class DesktopPlatform final : public Platform {
public:
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder) override;
    void StartWatchedProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& workingFolder,
                             std::function<void(const ProgramEnd&)> ended) override;
    MessageAnswer ShowMessage(const MessageRequest& request) override;
    // The box follows status while open; the callback is taken off again before this returns.
    MessageAnswer ShowWaitMessage(const MessageRequest& request, StatusSource& status) override;
    void Beep() override;
    void EndProgram() override;
};

} // namespace orvanel
