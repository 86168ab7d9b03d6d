/*
 * Records usage-log entries. CLogFile::Append stores each record, tagged with the current player,
 * in the shared ProfileState under its mutex. When a child profile is active and a local data
 * folder is set, it also appends the record as one tab-separated line to that player's
 * UsageLog.txt. Tests read the in-memory list with LogRecords and empty it with ClearLogRecords.
 */
#include "LogFile.h"

#include "StandInFilesState.h"
#include "StandInProfileState.h"

#include <cstdio>

namespace
{
// A field as one line of the log file can hold it.
std::string Escaped(const std::string& field)
{
    // Backslash is escaped as well, so escapes stay unambiguous: a real tab is written as \t,
    // while a backslash followed by t is written as \\t.
    std::string text;
    for (char c : field)
    {
        switch (c)
        {
        case '\t':
            text += "\\t";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\r':
            text += "\\r";
            break;
        case '\\':
            text += "\\\\";
            break;
        default:
            text += c;
            break;
        }
    }
    return text;
}

// The kind goes first, unescaped, then each escaped field after a tab. The file is opened in
// append mode for each record and closed at once; if it cannot be opened, the line is dropped
// silently.
void AppendLine(const std::string& path, const standin::LogRecord& record)
{
    std::string line = record.kind;
    for (const std::string& field : record.fields)
        line += "\t" + Escaped(field);
    line += "\n";
    FILE* file = fopen(path.c_str(), "ab");
    if (file == nullptr)
        return;
    fwrite(line.data(), 1, line.size(), file);
    fclose(file);
}
} // namespace

namespace standin
{
std::vector<LogRecord> LogRecords()
{
    std::lock_guard<std::mutex> lock(detail::Profiles().mutex);
    // Returns a copy taken under the lock, so the caller can read it without holding the mutex.
    return detail::Profiles().records;
}

void ClearLogRecords()
{
    std::lock_guard<std::mutex> lock(detail::Profiles().mutex);
    detail::Profiles().records.clear();
}

std::string UsageLogPath(int32_t player)
{
    const std::string& root = detail::Files().folders.localData;
    // With localData "/tmp/x" and player 2 this gives "/tmp/x/Player2/UsageLog.txt"; it is empty
    // when no local data folder is set.
    return root.empty() ? std::string() : root + "/Player" + std::to_string(player) + "/UsageLog.txt";
}
} // namespace standin

CLogFile* CLogFile::Instance()
{
    static CLogFile s_instance;
    return &s_instance;
}

bool CLogFile::IsProfileSet() const { return standin::detail::HasProfile(standin::detail::Files().player); }

void CLogFile::Append(CLogData& record)
{
    const int32_t player = standin::detail::Files().player;
    // The in-memory record is kept whether or not a file line is written after it.
    standin::LogRecord entry = {record.GetKind(), record.GetFields(), player};
    {
        std::lock_guard<std::mutex> lock(standin::detail::Profiles().mutex);
        standin::detail::Profiles().records.push_back(entry);
    }
    // Without a child profile there is no player folder to keep a log in.
    const std::string path = standin::UsageLogPath(player);
    // MakeFolders gets everything before the last '/', the player's folder, and must succeed
    // before the line is appended.
    if (IsProfileSet() && !path.empty() && standin::detail::MakeFolders(path.substr(0, path.rfind('/'))))
        AppendLine(path, entry);
}
