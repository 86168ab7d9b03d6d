#pragma once
// Debug output service of the device: one line per DebugOut call.
#include "Kesto/KestoTypes.h"

namespace Vantrel
{
namespace Kesto
{
typedef U16 tDebugSignature;
typedef U8 tDebugLevel;

const tDebugLevel kDbgLvlSilent = 0;
const tDebugLevel kDbgLvlCritical = 1;
const tDebugLevel kDbgLvlImportant = 2;
const tDebugLevel kDbgLvlValuable = 3;
const tDebugLevel kDbgLvlNoteable = 4;
const tDebugLevel kDbgLvlVerbose = 5;

class CDebugMPI
{
public:
    explicit CDebugMPI(tDebugSignature module);
    ~CDebugMPI();

    void SetDebugLevel(tDebugLevel level);
    tDebugLevel GetDebugLevel() const { return m_level; }
    // Writes the formatted text if level is at or below the object's debug level.
    void DebugOut(tDebugLevel level, const char* format, ...) const __attribute__((format(printf, 3, 4)));

private:
    CDebugMPI(const CDebugMPI&) = delete;
    CDebugMPI& operator=(const CDebugMPI&) = delete;

    tDebugSignature m_module;
    tDebugLevel m_level;
};
} // namespace Kesto
} // namespace Vantrel
