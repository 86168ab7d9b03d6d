/*
 * Keeps the Cyo lists in one mutex-guarded, process-wide store keyed by list type. The standin
 * functions let tests set, remove and read lists and read the recorded status changes, while CCyo
 * reads the entries of its own type from the same store. Each access holds the mutex for its whole
 * lookup and returns values rather than pointers into the store. Status writes made through CCyo
 * are recorded in call order until a test clears them, and the reset hook empties both the lists
 * and the changes.
 */
#include "VXN/Cyo.h"

#include "StandInCyo.h"
#include "StandInState.h"

#include <map>
#include <mutex>

namespace standin
{
namespace detail
{
namespace
{
struct CyoState
{
    std::mutex mutex;
    // Keyed by list type; SetCyoList replaces a whole list at once.
    std::map<int32_t, CyoList> lists;
    // Every successful SetStatus in call order, repeats included.
    std::vector<CyoStatusChange> changes;
};

CyoState& Cyo()
{
    // Built on first use; every function here reaches the store through this call.
    static CyoState s_state;
    return s_state;
}

void ResetCyo()
{
    std::lock_guard<std::mutex> lock(Cyo().mutex);
    Cyo().lists.clear();
    Cyo().changes.clear();
}

// ResetCyo is handed to a ResetHook object built at static initialisation.
ResetHook s_resetCyo(ResetCyo);

// The list of that type, or null; the caller holds the mutex.
CyoList* Find(int32_t listType)
{
    const auto found = Cyo().lists.find(listType);
    return found == Cyo().lists.end() ? nullptr : &found->second;
}

// The entry, or null for an absent list or an index past its end; the caller holds
// the mutex.
CyoEntry* Entry(int32_t listType, unsigned long index)
{
    CyoList* list = Find(listType);
    // The index is checked against the vector's size, so index 3 of a three-entry list gives null.
    return list != nullptr && index < list->entries.size() ? &list->entries[index] : nullptr;
}
} // namespace
} // namespace detail

void SetCyoList(int32_t listType, const CyoList& list)
{
    std::lock_guard<std::mutex> lock(detail::Cyo().mutex);
    // Creates the list when it is absent, else overwrites it, entry statuses included.
    detail::Cyo().lists[listType] = list;
}

void RemoveCyoList(int32_t listType)
{
    std::lock_guard<std::mutex> lock(detail::Cyo().mutex);
    detail::Cyo().lists.erase(listType);
}

CyoList GetCyoList(int32_t listType)
{
    std::lock_guard<std::mutex> lock(detail::Cyo().mutex);
    const CyoList* list = detail::Find(listType);
    // An absent type gives a default-constructed list rather than an error.
    return list != nullptr ? *list : CyoList();
}

std::vector<CyoStatusChange> CyoStatusChanges()
{
    std::lock_guard<std::mutex> lock(detail::Cyo().mutex);
    // Returns a copy made under the lock, so later SetStatus calls do not change it.
    return detail::Cyo().changes;
}

void ClearCyoStatusChanges()
{
    std::lock_guard<std::mutex> lock(detail::Cyo().mutex);
    detail::Cyo().changes.clear();
}
} // namespace standin

namespace VXN
{
using standin::detail::Cyo;

CCyo::CCyo(int listType) : m_listType(listType) {}

CCyo::~CCyo() = default;

bool CCyo::IsLoaded() const
{
    std::lock_guard<std::mutex> lock(Cyo().mutex);
    return standin::detail::Find(m_listType) != nullptr;
}

unsigned long CCyo::GetCompletionParameters() const
{
    std::lock_guard<std::mutex> lock(Cyo().mutex);
    const standin::CyoList* list = standin::detail::Find(m_listType);
    // An absent list reports 0.
    return list != nullptr ? list->completion : 0;
}

unsigned long CCyo::size() const
{
    std::lock_guard<std::mutex> lock(Cyo().mutex);
    const standin::CyoList* list = standin::detail::Find(m_listType);
    return list != nullptr ? static_cast<unsigned long>(list->entries.size()) : 0;
}

Glib::ustring CCyo::GetValue(unsigned long index) const
{
    std::lock_guard<std::mutex> lock(Cyo().mutex);
    const standin::CyoEntry* entry = standin::detail::Entry(m_listType, index);
    // An absent list or an index past the end gives an empty string; GetAudio and GetID behave the
    // same.
    return Glib::ustring(entry != nullptr ? entry->value : std::string());
}

Glib::ustring CCyo::GetAudio(unsigned long index) const
{
    std::lock_guard<std::mutex> lock(Cyo().mutex);
    const standin::CyoEntry* entry = standin::detail::Entry(m_listType, index);
    return Glib::ustring(entry != nullptr ? entry->audio : std::string());
}

int CCyo::GetStatus(unsigned long index) const
{
    std::lock_guard<std::mutex> lock(Cyo().mutex);
    const standin::CyoEntry* entry = standin::detail::Entry(m_listType, index);
    return entry != nullptr ? entry->status : 0;
}

void CCyo::SetStatus(unsigned long index, int status)
{
    std::lock_guard<std::mutex> lock(Cyo().mutex);
    standin::CyoEntry* entry = standin::detail::Entry(m_listType, index);
    // Writes past the end, or to an absent list, are dropped and not recorded as changes.
    if (entry == nullptr)
        return;
    entry->status = status;
    // The index is stored narrowed to 32 bits.
    Cyo().changes.push_back({m_listType, static_cast<uint32_t>(index), status});
}

Glib::ustring CCyo::GetID() const
{
    std::lock_guard<std::mutex> lock(Cyo().mutex);
    const standin::CyoList* list = standin::detail::Find(m_listType);
    return Glib::ustring(list != nullptr ? list->id : std::string());
}
} // namespace VXN
