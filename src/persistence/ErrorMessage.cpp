#include "persistence/ErrorMessage.h"

#include <cstdio>
#include <cstdlib>

#include "media/Files.h"
#include "media/LocalDate.h"

namespace {

ErrorHandler currentHandler = nullptr;
std::string logFolder;

const char* const LOG_SEPARATOR = "---------------------------------------------------------";  // 57

std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/' || folder.back() == '\\') return folder + name;
    return folder + "/" + name;
}

}  // namespace

void ErrorMessage(const std::string& text, int fatal) {
    (currentHandler ? currentHandler : DefaultErrorHandler)(text, fatal);
}

void SetErrorHandler(ErrorHandler handler) { currentHandler = handler; }

void DefaultErrorHandler(const std::string& text, int fatal) {
    ErrorLogWrite(text);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    if (fatal) std::exit(1);
}

void SetErrorLogFolder(const std::string& folder) { logFolder = folder; }
std::string ErrorLogFolder() { return logFolder; }

void ErrorLogWrite(const std::string& text) { ErrorLogWrite(logFolder, text); }

bool ErrorLogWrite(const std::string& folder, const std::string& text) {
    const std::string path = InFolder(folder, "ErrorLog.txt");
    if (FileType(path) == FILETYPE_NONE && !CreateFile(path)) return false;
    auto log = TStream::Open(path, "r+b");
    if (!log) return false;
    log->Seek(log->Size());
    log->WriteLine(LOG_SEPARATOR);
    log->WriteLine("Date: " + CurrentDate() + "   Time: " + CurrentTime());
    log->WriteLine(text);
    return log->Flush() && log->Good() && log->Close();
}
