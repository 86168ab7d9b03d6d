#pragma once
// Usage log of the device: records of what a child did in a title (title and
// activity starts and ends, answers, hints, level changes, achievements), kept
// per player for the parents' reports. Titles build one record per event and
// append it; the record classes are in LogData/Halvorn.h.
#include <string>
#include <vector>

// Base of every usage-log record: its kind and its fields as text.
class CLogData
{
public:
    virtual ~CLogData() = default;
    const std::string& GetKind() const { return m_strKind; }
    const std::vector<std::string>& GetFields() const { return m_vFields; }

protected:
    explicit CLogData(const char* kind) : m_strKind(kind) {}
    void AddField(const char* text) { m_vFields.push_back(text == nullptr ? std::string() : std::string(text)); }
    void AddField(unsigned long number) { m_vFields.push_back(std::to_string(number)); }
    void AddField(long number) { m_vFields.push_back(std::to_string(number)); }

private:
    std::string m_strKind;
    std::vector<std::string> m_vFields;
};

class CLogFile
{
public:
    static CLogFile* Instance();

    // Adds the record to the current player's usage log.
    void Append(CLogData& record);
    // True while a child's profile is active (the player ids -1 and 3 mean none).
    bool IsProfileSet() const;

private:
    CLogFile() = default;
    CLogFile(const CLogFile&) = delete;
    CLogFile& operator=(const CLogFile&) = delete;
};
