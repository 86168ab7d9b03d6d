#pragma once
// Kernel service of the device: the millisecond clock, sleeping and mutexes.
#include "Kesto/KestoTypes.h"

#include <pthread.h>

namespace Vantrel
{
namespace Kesto
{
typedef pthread_mutex_t tMutex;
typedef pthread_mutexattr_t tMutexAttr;

class CKernelMPI
{
public:
    CKernelMPI();
    ~CKernelMPI();

    // Milliseconds since an arbitrary origin; rises monotonically (wraps at 2^32).
    U32 GetElapsedTimeAsMSecs() const;
    // Blocks the caller for about ms milliseconds.
    void TaskSleep(U32 ms) const;

    tErrType InitMutexAttributeObject(tMutexAttr& attributes);
    tErrType InitMutex(tMutex& mutex, const tMutexAttr& attributes);
    tErrType LockMutex(tMutex& mutex);
    tErrType UnlockMutex(tMutex& mutex);
    tErrType DeInitMutex(tMutex& mutex);

private:
    CKernelMPI(const CKernelMPI&) = delete;
    CKernelMPI& operator=(const CKernelMPI&) = delete;
};
} // namespace Kesto
} // namespace Vantrel
