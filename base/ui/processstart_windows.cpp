#include "processstart.h"

#include <QStringList>

#include <windows.h>

#include <shellapi.h>

#include "localtext.h"

namespace orvanel {

namespace {

void SetUp(QProcess& process, const std::string& program, const std::vector<std::string>& arguments,
           const std::string& workingFolder) {
    process.setProgram(FromLocal(program));
    QStringList list;
    for (const std::string& argument : arguments)
        list << FromLocal(argument);
    process.setArguments(list);
    // Left unset, the working folder is the one this program runs in.
    if (!workingFolder.empty())
        process.setWorkingDirectory(FromLocal(workingFolder));
}

// One argument as the C runtime's command-line parser reads it back: in quotes where it is empty
// or holds a space, a tab or a quote, with the backslashes before a quote doubled.
std::wstring Quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

std::wstring Wide(const std::string& text) { return FromLocal(text).toStdWString(); }

} // namespace

bool StartDetachedProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workingFolder) {
    std::wstring parameters;
    for (const std::string& argument : arguments)
        parameters += (parameters.empty() ? L"" : L" ") + Quoted(Wide(argument));
    const std::wstring file = Wide(program);
    const std::wstring folder = Wide(workingFolder);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    // No handle is kept, and the shell's own error box is not shown: the caller tells the user.
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = L"open";
    info.lpFile = file.c_str();
    info.lpParameters = parameters.c_str();
    info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&info) != FALSE;
}

void SetUpProcess(QProcess& process, const std::string& program,
                  const std::vector<std::string>& arguments, const std::string& workingFolder,
                  bool) {
    SetUp(process, program, arguments, workingFolder);
}

void EndProcess(QProcess& process) { process.kill(); }

} // namespace orvanel
