#include "editfailure.h"

#include <filesystem>
#include <system_error>

#include "base/failuremessage.h"
#include "base/platformchoices.h"

namespace orvanel {

namespace {

// The desktop's opener tells why it opened nothing by its exit status: 2 the file is missing;
// 3 (no tool for the file's type) and 4 (the tool failed) both mean no program opened it.
std::string OpenerReason(const std::string& program, int exitCode) {
    if (!platform::kIsWindows && program == platform::kEditorProgram) {
        if (exitCode == 2)
            return "The file does not exist.";
        if (exitCode == 3 || exitCode == 4)
            return "No program is set to open text files.";
    }
    return program + " ended with exit status " + std::to_string(exitCode) + ".";
}

std::string Reason(const std::string& program, const ProgramEnd& end) {
    switch (end.kind) {
    case ProgramEnd::Kind::NotStarted:
        return CannotStartMessage(program, end.error);
    case ProgramEnd::Kind::Crashed:
        return program + " stopped unexpectedly.";
    case ProgramEnd::Kind::Exited:
        break;
    }
    return OpenerReason(program, end.exitCode);
}

} // namespace

std::optional<std::string> EditFailureMessage(const std::string& program, const std::string& path,
                                              const ProgramEnd& end) {
    if (end.kind == ProgramEnd::Kind::Exited && end.exitCode == 0)
        return std::nullopt;
    return "Cannot open " + path + "\r" + Reason(program, end) +
           "\rOpen the file in a text editor yourself.";
}

std::string EditorPath(const std::string& path) {
    if (path.empty())
        return path;
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // Without a current folder to resolve against, "./" keeps a relative path from reading as an
    // option.
    return error ? (std::filesystem::path(".") / path).string() : absolute.string();
}

} // namespace orvanel
