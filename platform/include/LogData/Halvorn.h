/*
 * Declares one usage-log record type per kind of event: title and activity start and exit, right
 * and wrong answers, hints, level changes, tutorial and curriculum-list starts and exits, and
 * earned achievements. Each type derives from CLogData, whose protected AddField turns text into a
 * field as given and numbers into their decimal text.
 */
#pragma once
// The usage-log records a title writes (see LogFile.h). Each is built for one
// event and appended to CLogFile; text arguments may be null (logged as empty).
#include "LogFile.h"

namespace LogData
{
namespace Halvorn
{
class CTitleStart : public CLogData
{
public:
    CTitleStart(unsigned long productId, const char* partNumber, const char* packageVersion, unsigned char flag);
};

class CTitleExit : public CLogData
{
public:
    explicit CTitleExit(unsigned char exitCode);
};

class CActivityStart : public CLogData
{
public:
    CActivityStart(const char* first, const char* second, const char* third);
};

class CActivityExit : public CLogData
{
public:
    CActivityExit(long value, unsigned char exitCode);
};

class CCorrectAnswer : public CLogData
{
public:
    // The same arguments as CWrongAnswer; only the record type tells a right answer from a wrong
    // one.
    CCorrectAnswer(unsigned long questionId, const char* question, const char* answer);
};

class CWrongAnswer : public CLogData
{
public:
    CWrongAnswer(unsigned long questionId, const char* question, const char* answer);
};

class CHintRequest : public CLogData
{
public:
    // Takes the question alone, since a hint is asked before any answer is given.
    CHintRequest(unsigned long questionId, const char* question);
};

class CLevelUp : public CLogData
{
public:
    // The level is text, not a number.
    explicit CLevelUp(const char* level);
};

class CLevelDown : public CLogData
{
public:
    explicit CLevelDown(const char* level);
};

class CTutorialStart : public CLogData
{
public:
    explicit CTutorialStart(const char* tutorial);
};

class CCyoStart : public CLogData
{
public:
    // The same argument kinds as CCyoExit, so a start and its exit can be matched by list id and
    // level.
    CCyoStart(const char* curriculumId, const char* level);
};

class CCyoExit : public CLogData
{
public:
    CCyoExit(const char* curriculumId, const char* level);
};

class CAchievementEarned : public CLogData
{
public:
    explicit CAchievementEarned(unsigned short achievementId);
};
} // namespace Halvorn
} // namespace LogData
