#pragma once
// Run-time type records: each registering class has a static record (name hash,
// parent record, name); is-a tests walk the parent chain comparing ids only.
#include "engine/core/Hash.h"

namespace il
{
struct TypeInfo
{
    u32 id;                 // HashString(name); 0 for the root
    const TypeInfo* parent; // null for the root
    const char* name;
};

// True when the chain starting at record reaches a record with target's id.
inline bool IsKindOf(const TypeInfo* record, const TypeInfo& target)
{
    for (; record != nullptr; record = record->parent)
        if (record->id == target.id)
            return true;
    return false;
}

class RTTIBase
{
public:
    static const TypeInfo typeInfo;
    virtual const TypeInfo* GetTypeInfo() const { return &typeInfo; }

protected:
    ~RTTIBase() = default;
};

template <typename T>
inline bool IsKindOf(const RTTIBase* object, const TypeInfo& target = T::typeInfo)
{
    return object != nullptr && IsKindOf(object->GetTypeInfo(), target);
}
} // namespace il

// In a class body: the class's own record and its GetTypeInfo.
#define IL_DECLARE_RTTI                                                                                                \
public:                                                                                                                \
    static const ::il::TypeInfo typeInfo;                                                                              \
    const ::il::TypeInfo* GetTypeInfo() const override { return &typeInfo; }

// In the class's source file. Records are constant-initialised, so their order
// of initialisation across files does not matter.
#define IL_DEFINE_RTTI(Class, Name, Parent)                                                                            \
    const ::il::TypeInfo Class::typeInfo = {::il::HashLiteral(Name), &Parent::typeInfo, Name};
