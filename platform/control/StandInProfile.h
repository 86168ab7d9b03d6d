#pragma once
// Control interface of the stand-in's player profiles and usage log: the grade a
// profile reports, the badges titles added, and the usage-log records titles
// appended, in order. Reset clears them all.
#include <cstdint>
#include <string>
#include <vector>

namespace standin
{
// --- Player profiles -------------------------------------------------------------
// The grade code a player's profile reports (255, none, until set). Players -1 and 3
// have no profile and always report 255.
void SetPlayerGrade(int32_t player, uint8_t grade);
// The achievement ids added to a player's profile, in order.
std::vector<uint32_t> ProfileBadges(int32_t player);

// --- Usage log -------------------------------------------------------------------
// One appended record: its class name without the leading namespaces ("CTitleStart")
// and its constructor arguments as text, in order (numbers in decimal).
struct LogRecord
{
    std::string kind;
    std::vector<std::string> fields;
    int32_t player; // the current player when it was appended
    bool operator==(const LogRecord& other) const { return kind == other.kind && fields == other.fields; }
};
std::vector<LogRecord> LogRecords();
void ClearLogRecords();
// The usage-log file of a player, "<localData>/Player<id>/UsageLog.txt": one line per
// record, the kind and the fields separated by tabs (tabs, line breaks and
// backslashes in a field written as \t, \n, \r and \\).
std::string UsageLogPath(int32_t player);
} // namespace standin
