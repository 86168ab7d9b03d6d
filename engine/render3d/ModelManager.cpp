/*
 * Keeps one process-wide ModelManager and a map from the hash of a path to the ModelFile loaded
 * from it. Load creates an entry, GetModel hands it out with one reference more, ReleaseModel
 * takes one back, and UnLoad deletes the entry only once its reference count is zero, while
 * Destroy deletes every entry regardless.
 */
#include "engine/render3d/ModelManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Hash.h"
#include "engine/render3d/ModelFile.h"

namespace il
{
ModelManager* ModelManager::sm_pInstance = nullptr;

void ModelManager::Create()
{
    // A second Create keeps the existing manager and its models.
    if (sm_pInstance == nullptr)
        sm_pInstance = new ModelManager();
}

void ModelManager::Destroy()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

ModelManager::~ModelManager()
{
    for (const auto& entry : m_models)
        delete entry.second;
}

void ModelManager::Load(const std::string& path, u32 keyFrameCacheSlots)
{
    const u32 key = HashString(path);
    // Two paths whose hashes match share one entry, so the second Load changes nothing.
    if (m_models.find(key) == m_models.end())
        m_models[key] = new ModelFile(path, keyFrameCacheSlots);
}

ModelFile* ModelManager::FindModel(const std::string& path) const
{
    const auto found = m_models.find(HashString(path));
    return found == m_models.end() ? nullptr : found->second;
}

ModelFile* ModelManager::GetModel(const std::string& path)
{
    ModelFile* model = FindModel(path);
    if (model == nullptr || !model->HasData())
        return nullptr;
    model->AddRef();
    return model;
}

void ModelManager::ReleaseModel(ModelFile* model)
{
    if (model != nullptr)
        model->Release();
}

void ModelManager::UnLoad(const std::string& path)
{
    const auto found = m_models.find(HashString(path));
    if (found == m_models.end())
        return;
    if (found->second->GetReferenceCount() != 0)
    {
        AutomationPrintf("ModelManager::UnLoad: %s still has %u references, kept\n", path.c_str(),
                         found->second->GetReferenceCount());
        return;
    }
    delete found->second;
    m_models.erase(found);
}
} // namespace il
